/*
 * Carries device modes between layouts by copying the public and private parts separately, each up
 * to the shorter of the two. ReadPublicPart first takes an aligned copy of the public part, from
 * which ConvertDevMode learns where each private part starts. ConvertOnto and CopyDevMode build on
 * that: one lays a foreign device mode over a base, the other shapes the driver's own for a
 * caller.
 */
#include "core/devmode/conversion.h"

#include "core/base/bytes.h"

#include <cstring>

namespace {

struct PublicLayout {
    WORD Size;
    WORD SpecVersion;
};

constexpr PublicLayout kPublicLayouts[] = {{188, 0x0320}, {212, 0x0400}, {sizeof(DEVMODEW), kSpecVersion}};

// The versions and sizes lie between these two.
constexpr std::size_t kVersionsStart = offsetof(DEVMODEW, dmSpecVersion);
constexpr std::size_t kSizesEnd = offsetof(DEVMODEW, dmFields);

// 0 for a layout that cannot be told.
WORD SpecVersionOf(const DEVMODEW& devMode)
{
    // A known size outweighs the stated version: 212 bytes give 0x0400 whatever dmSpecVersion
    // holds.
    const auto* layout = std::ranges::find(kPublicLayouts, devMode.dmSize, &PublicLayout::Size);
    return layout != std::end(kPublicLayouts) ? layout->SpecVersion : devMode.dmSpecVersion;
}

} // namespace

std::optional<DEVMODEW> ReadPublicPart(const DEVMODEW* devMode)
{
    if (!devMode)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const std::byte*>(devMode);
    const auto size = FromBytes<WORD>({bytes + offsetof(DEVMODEW, dmSize), sizeof(WORD)});
    if (size < kSizesEnd)
        return std::nullopt;
    return FromBytes<DEVMODEW>({bytes, size});
}

std::optional<int> ReadDevModeSize(const DEVMODEW* devMode)
{
    if (!devMode)
        return std::nullopt;
    const auto start = FromBytes<DEVMODEW>({reinterpret_cast<const std::byte*>(devMode), kSizesEnd});
    return start.dmSize + start.dmDriverExtra;
}

int ConvertDevMode(const DEVMODEW* source, DEVMODEW* target)
{
    const auto from = ReadPublicPart(source);
    auto to = ReadPublicPart(target);
    if (!from || !to || SpecVersionOf(*from) == 0 || SpecVersionOf(*to) == 0)
        return -1;
    to->dmSpecVersion = SpecVersionOf(*to);

    const auto* sourceBytes = reinterpret_cast<const std::byte*>(source);
    auto* targetBytes = reinterpret_cast<std::byte*>(target);
    const WORD publicBytes = std::min(from->dmSize, to->dmSize);
    const WORD privateBytes = std::min(from->dmDriverExtra, to->dmDriverExtra);
    std::memmove(targetBytes, sourceBytes, publicBytes);
    // The copy has just overwritten the target's version and size words, which lie in bytes 64 to
    // 71; they come back from what was read beforehand.
    std::memcpy(targetBytes + kVersionsStart, &BytesOf(*to)[kVersionsStart], kSizesEnd - kVersionsStart);
    // Each private part follows its own public part: from 220 public bytes to 212, it is read at
    // 220 and written at 212.
    std::memmove(targetBytes + to->dmSize, sourceBytes + from->dmSize, privateBytes);
    return publicBytes + privateBytes;
}

std::optional<DriverDevMode> ConvertOnto(const DEVMODEW* source, DriverDevMode base)
{
    // The stated sizes decide where the private part lands, so they must match this structure
    // before the conversion.
    base.Public.dmSize = sizeof base.Public;
    base.Public.dmDriverExtra = sizeof base.Private;
    if (ConvertDevMode(source, &base.Public) <= 0)
        return std::nullopt;
    return base;
}

bool CopyDevMode(const DriverDevMode& source, const DEVMODEW* layout, DEVMODEW* target)
{
    // The layout may be the target itself, so the copy is put together apart from both.
    DriverDevMode copy = source;
    int size = sizeof copy;
    if (layout) {
        const auto wanted = ReadPublicPart(layout);
        if (!wanted)
            return false;
        if (wanted->dmSize < source.Public.dmSize) {
            copy.Public.dmSpecVersion = wanted->dmSpecVersion;
            // A shorter public part pulls the private part forward, and the size returned then
            // covers both without a gap.
            copy.Public.dmSize = wanted->dmSize;
        }
        size = ConvertDevMode(&source.Public, &copy.Public);
    }
    if (!target || size <= 0)
        return false;
    std::memcpy(static_cast<void*>(target), &copy, size);
    return true;
}
