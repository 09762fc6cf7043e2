/*
 * Opens machine-wide keys for reading and fetches their values as raw bytes with a type, turning
 * failures into null or nothing.
 */
#include "core/base/registry.h"

UniqueKey OpenMachineKey(const std::wstring& path)
{
    HKEY key = nullptr;
    return UniqueKey(RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS ? key
                                                                                                         : nullptr);
}

std::optional<TypedValue> ReadRegistryValue(HKEY key, const wchar_t* name)
{
    DWORD size = 0;
    if (!key || RegQueryValueExW(key, name, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    TypedValue value{.Bytes = std::vector<std::byte>(size)};
    auto* data = reinterpret_cast<BYTE*>(value.Bytes.data());
    if (RegQueryValueExW(key, name, nullptr, &value.Type, data, &size) != ERROR_SUCCESS)
        return std::nullopt;
    // The second query reports what it really wrote, so a value that shrank in between sheds the
    // surplus; one that grew fails above.
    value.Bytes.resize(size);
    return value;
}
