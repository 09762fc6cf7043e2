#include "tests/robustness/holdings.h"

#include "core/base/bytes.h"

#include <windows.h>
#include <psapi.h>

#include <array>
#include <cstdint>

namespace {

// Wine 8 loses two things that any program would lose in the driver's place. They are told by their content.
std::ptrdiff_t LostByWine(std::span<const std::byte> block)
{
    // Creating an XML attribute in a namespace loses the namespace: its URI, its prefix and their record.
    constexpr char kSchemaInstanceUri[] = "http://www.w3.org/2001/XMLSchema-instance";
    if (std::ranges::equal(block, BytesOf(kSchemaInstanceUri)))
        return sizeof kSchemaInstanceUri + sizeof "xsi" + 48;

    // A static control loses the record in which it kept its font.
    const auto words = FromBytes<std::array<std::uint64_t, 3>>(block);
    constexpr unsigned kFontHandleType = 0x0A;
    const bool holdsFont = (words[0] >> 16 & 0x7F) == kFontHandleType && words[1] == 0 && words[2] == 0;
    return block.size() == sizeof words && holdsFont ? std::ssize(block) : 0;
}

std::ptrdiff_t BytesInUse(HANDLE heap)
{
    std::ptrdiff_t bytes = 0;
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
        if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0)
            bytes += entry.cbData - LostByWine({static_cast<const std::byte*>(entry.lpData), entry.cbData});
    }
    HeapUnlock(heap);
    return bytes;
}

} // namespace

Holdings Holdings::Now()
{
    Holdings held;
    HANDLE heaps[256];
    held.Heaps = static_cast<int>(GetProcessHeaps(std::size(heaps), heaps));
    for (HANDLE heap : std::span(heaps, std::min<std::size_t>(held.Heaps, std::size(heaps))))
        held.HeapBytes += BytesInUse(heap);

    // Wine counts neither handles nor GDI objects, so every likely one is tried.
    constexpr std::uintptr_t kHandlesTried = 0x2000;
    for (std::uintptr_t index = 1; index < kHandlesTried; ++index) {
        DWORD flags = 0;
        held.Handles += GetHandleInformation(reinterpret_cast<HANDLE>(4 * index), &flags);
        held.GdiObjects += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    }

    held.FreeTlsSlot = TlsAlloc();
    TlsFree(held.FreeTlsSlot);
    held.FreeFlsSlot = FlsAlloc(nullptr);
    FlsFree(held.FreeFlsSlot);

    DWORD moduleBytes = 0;
    EnumProcessModules(GetCurrentProcess(), nullptr, 0, &moduleBytes);
    held.Modules = static_cast<int>(moduleBytes / sizeof(HMODULE));
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = nullptr; VirtualQuery(address, &region, sizeof region); address += region.RegionSize)
        held.ImageMappings +=
            region.State != MEM_FREE && region.Type != MEM_PRIVATE && region.AllocationBase == address;
    return held;
}
