// Reading values below HKEY_LOCAL_MACHINE.
#pragma once

#include "core/base/handles.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A value of the registry or of a printer's data.
struct TypedValue {
    DWORD Type = REG_NONE;
    std::vector<std::byte> Bytes;
};

// Opens a key for reading; null when it does not exist.
UniqueKey OpenMachineKey(const std::wstring& path);

std::optional<TypedValue> ReadRegistryValue(HKEY key, const wchar_t* name);
