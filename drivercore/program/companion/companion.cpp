// The companion interface module: it answers the model data that a driver data file describes.
#include "companion/model_file.h"
#include "core/base/handles.h"
#include "core/model/companion_interface.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr LONGLONG kMaxFileBytes = 4 << 20;

BOOL FailWith(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

BOOL Deliver(std::span<const std::byte> answer, void* buffer, DWORD size, DWORD* needed)
{
    // The needed size is set before the buffer is checked, so a caller can pass a null buffer to
    // learn the size and then call again.
    if (needed)
        *needed = answer.size();
    if (!buffer || size < answer.size())
        return FailWith(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(buffer, answer.data(), answer.size());
    return TRUE;
}

// Whoever describes a model sees why it was refused in a debugger, since this module has nobody to show it to.
void TellDeveloper(const wchar_t* dataFile, const Refusal& refusal)
{
    // The calls below may change the last error, which Open leaves for its own caller to read.
    const DWORD error = GetLastError();
    char file[MAX_PATH] = {};
    WideCharToMultiByte(CP_ACP, 0, dataFile, -1, file, sizeof file - 1, nullptr, nullptr);
    char message[sizeof refusal.Text + MAX_PATH + 32] = {};
    std::snprintf(message, sizeof message, "CVL71Dx: %s is refused: %s\n", file, refusal.Text);
    OutputDebugStringA(message);
    SetLastError(error);
}

BOOL WINAPI Open(HANDLE* handle, const wchar_t* dataFile)
{
    if (!handle || !dataFile)
        return FailWith(ERROR_INVALID_PARAMETER);
    *handle = nullptr;
    HANDLE opened = CreateFileW(dataFile, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (!IsUsableHandle(opened))
        return FALSE;
    const UniqueHandle file(opened);

    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        return FALSE;
    // The limit of 4194304 bytes keeps the high half of the size at zero, so LowPart is the whole
    // size from here on.
    if (size.QuadPart > kMaxFileBytes)
        return FailWith(ERROR_FILE_TOO_LARGE);
    const auto text = AllocateBlock<char>(size.LowPart);
    if (!text)
        return FailWith(ERROR_NOT_ENOUGH_MEMORY);
    DWORD read = 0;
    if (!ReadFile(file.get(), text.get(), size.LowPart, &read, nullptr))
        return FALSE;

    // On success the handle is the bare address of the parsed Model, which belongs to the caller
    // until Close.
    Refusal refusal{};
    *handle = ParseModelFile({text.get(), read}, refusal).release();
    // Only ERROR_INVALID_DATA stands for a refused text; when memory runs out, the refusal would
    // give a reason that does not apply.
    if (!*handle && GetLastError() == ERROR_INVALID_DATA)
        TellDeveloper(dataFile, refusal);
    return *handle != nullptr;
}

BOOL WINAPI Close(HANDLE handle)
{
    // The model is one block of the process heap, records included, so a single call returns all
    // that Open released to the caller.
    return HeapFree(GetProcessHeap(), 0, handle);
}

BOOL WINAPI GetInfo(HANDLE handle, CompanionInfoClass infoClass, void* buffer, DWORD size, DWORD* needed)
{
    if (!handle || infoClass != CompanionInfoClass::ModelBlock)
        return FailWith(ERROR_INVALID_PARAMETER);
    return Deliver(std::as_bytes(std::span(&static_cast<Model*>(handle)->Block, 1)), buffer, size, needed);
}

BOOL WINAPI GetInfoList(HANDLE handle, CompanionInfoClass infoClass, void* buffer, DWORD size, DWORD* needed,
                        DWORD* count)
{
    if (!handle || !count || infoClass != CompanionInfoClass::MediaRecords)
        return FailWith(ERROR_INVALID_PARAMETER);
    const auto records = static_cast<Model*>(handle)->Records();
    // The needed size is in bytes but the count is in records, and the count is 0 unless the
    // records were copied.
    const BOOL delivered = Deliver(std::as_bytes(records), buffer, size, needed);
    *count = delivered ? records.size() : 0;
    return delivered;
}

} // namespace

BOOL WINAPI XND_InitializeW(CompanionFunctionTable* table)
{
    // The caller states the size of its table beforehand, and a table of another size is refused
    // before anything is written to it.
    if (!table || table->Size != sizeof *table)
        return FailWith(ERROR_INVALID_PARAMETER);
    *table = {sizeof *table, Open, Close, GetInfo, GetInfoList};
    return TRUE;
}
