// The calling interface of the companion interface module, which answers a printer model's data.
#pragma once

#include <windows.h>

#include <cstdint>

enum class CompanionInfoClass : std::uint32_t { ModelBlock = 3, MediaRecords = 5 };

struct CompanionFunctionTable {
    std::uint64_t Size; // set by the caller
    BOOL(WINAPI* Open)(HANDLE* handle, const wchar_t* dataFile);
    BOOL(WINAPI* Close)(HANDLE handle);
    BOOL(WINAPI* GetInfo)(HANDLE handle, CompanionInfoClass infoClass, void* buffer, DWORD size, DWORD* needed);
    // Without a buffer it fails with ERROR_INSUFFICIENT_BUFFER and gives the size needed.
    BOOL(WINAPI* GetInfoList)
    (HANDLE handle, CompanionInfoClass infoClass, void* buffer, DWORD size, DWORD* needed, DWORD* count);
};
static_assert(sizeof(CompanionFunctionTable) == 40);

// The module's one export.
extern "C" BOOL WINAPI XND_InitializeW(CompanionFunctionTable* table);
