/*
 * Answers the companion interface out of the data file that Open is given, which starts with a
 * RawAnswers and goes on with the media records. The requested info class is ignored.
 */
#include "tests/doubles/raw_companion.h"

#include "core/model/companion_interface.h"

namespace {

bool ReadAt(HANDLE file, LONG offset, void* buffer, DWORD size)
{
    DWORD read = 0;
    SetFilePointer(file, offset, nullptr, FILE_BEGIN);
    return ReadFile(file, buffer, size, &read, nullptr);
}

BOOL WINAPI Open(HANDLE* handle, const wchar_t* dataFile)
{
    *handle = CreateFileW(dataFile, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
    return *handle != INVALID_HANDLE_VALUE;
}

BOOL WINAPI GetInfo(HANDLE handle, CompanionInfoClass, void* buffer, DWORD size, DWORD* needed)
{
    *needed = sizeof(ModelBlock);
    // The block is the first member of RawAnswers, so it sits at offset 0.
    return size >= *needed && ReadAt(handle, 0, buffer, *needed);
}

BOOL WINAPI GetInfoList(HANDLE handle, CompanionInfoClass, void* buffer, DWORD size, DWORD* needed, DWORD* count)
{
    RawAnswers answers{};
    ReadAt(handle, 0, &answers, sizeof answers);
    *needed = answers.NeededBytes;
    *count = answers.RecordCount;
    // Set beforehand, so a size query and a used-up list both fail with this error.
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    if (!buffer || answers.ListsLeft == 0)
        return FALSE;
    if (answers.ListsLeft > 0) {
        // Written back to the file, so the count holds across handles.
        --answers.ListsLeft;
        DWORD written = 0;
        SetFilePointer(handle, 0, nullptr, FILE_BEGIN);
        WriteFile(handle, &answers, sizeof answers, &written, nullptr);
    }
    // Asks for as many bytes as the caller has room for, whatever NeededBytes claims.
    return ReadAt(handle, sizeof answers, buffer, size);
}

} // namespace

__declspec(dllexport) BOOL WINAPI XND_InitializeW(CompanionFunctionTable* table)
{
    *table = {sizeof *table, Open, CloseHandle, GetInfo, GetInfoList};
    return TRUE;
}
