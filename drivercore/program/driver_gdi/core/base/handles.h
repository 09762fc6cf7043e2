// Owners of Windows handles.
#pragma once

#include <windows.h>
#include <winspool.h>

#include <memory>
#include <type_traits>

template <auto Close>
struct Closer {
    void operator()(auto handle) const noexcept { Close(handle); }
};

template <class Handle, auto Close>
using UniqueOf = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Close>>;

using UniqueHandle = UniqueOf<HANDLE, CloseHandle>;
using UniqueKey = UniqueOf<HKEY, RegCloseKey>;
using UniqueModule = UniqueOf<HMODULE, FreeLibrary>;
using UniquePrinter = UniqueOf<HANDLE, ClosePrinter>;

inline bool IsUsableHandle(HANDLE handle)
{
    return handle && handle != INVALID_HANDLE_VALUE;
}

// An export of a loaded module with the given function type, or null.
template <class Function>
Function* FindExport(HMODULE module, const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}
