#include "core/setup/setup_file.h"

#include "core/base/registry.h"
#include "core/base/strings.h"

#include <ranges>

namespace {

constexpr std::wstring_view kRegistryPrefix = L"***REG***";

std::optional<std::wstring> FittingPath(std::wstring path)
{
    if (path.size() >= MAX_PATH)
        return std::nullopt;
    return path;
}

std::optional<std::wstring> FittingText(const wchar_t* text)
{
    return text ? FittingPath(text) : std::nullopt;
}

std::optional<std::wstring> ReadRegistryPath(const std::wstring& subkey, const std::wstring& name)
{
    wchar_t text[MAX_PATH] = {};
    const auto value = ReadRegistryValue(OpenMachineKey(subkey).get(), name.c_str());
    if (!value || value->Bytes.size() > sizeof text)
        return std::nullopt;
    // The registry does not promise a terminator.
    std::ranges::copy(value->Bytes, reinterpret_cast<std::byte*>(text));
    text[MAX_PATH - 1] = L'\0';
    return text;
}

std::optional<std::wstring> ResolveRegistryForm(std::wstring_view value)
{
    enum Field { Prefix, File, Subkey, ValueName, FieldCount };
    std::vector<std::wstring> fields;
    for (const auto field : std::views::split(value, L'|')) {
        if (!field.empty())
            fields.emplace_back(field.begin(), field.end());
    }
    if (fields.size() < FieldCount)
        return std::nullopt;

    auto location = ReadRegistryPath(fields[Subkey], fields[ValueName]);
    if (!location || location->find(L".exe") != std::wstring::npos)
        return location;
    return FittingPath(*location + fields[File]);
}

} // namespace

std::optional<std::wstring> PrinterDriverName(const SpoolerPrinter& printer)
{
    return printer.Info() ? FittingText(printer.Info()->pDriverName) : std::nullopt;
}

std::optional<std::wstring> DriverDataFile(const SpoolerPrinter& printer)
{
    return printer.DriverInfo() ? FittingText(printer.DriverInfo()->pDataFile) : std::nullopt;
}

std::optional<std::wstring> SetupFilePath(const SpoolerPrinter& printer)
{
    constexpr std::wstring_view kExtension = L".ini";
    auto path = DriverDataFile(printer);
    if (!path || path->size() < kExtension.size())
        return std::nullopt;
    return path->replace(path->size() - kExtension.size(), kExtension.size(), kExtension);
}

std::optional<std::wstring> DriverSubdirectoryPath(const SpoolerPrinter& printer)
{
    const std::wstring& directory = printer.DriverDirectory();
    return directory.empty() ? std::nullopt : FittingPath(directory + L"\\3\\");
}

std::optional<std::wstring> ReadSetupValue(const wchar_t* key, const SpoolerPrinter& printer)
{
    const auto section = PrinterDriverName(printer);
    const auto file = SetupFilePath(printer);
    wchar_t value[MAX_PATH] = {};
    if (!section || !file || !GetPrivateProfileStringW(section->c_str(), key, L"", value, MAX_PATH, file->c_str()))
        return std::nullopt;
    return value;
}

std::optional<std::wstring> ResolveSetupValue(std::wstring_view value, const SpoolerPrinter& printer)
{
    if (value.starts_with(kRegistryPrefix))
        return ResolveRegistryForm(value);
    auto directory = DriverSubdirectoryPath(printer);
    return directory ? FittingPath(directory->append(value)) : std::nullopt;
}

std::optional<std::wstring> ReadSetupPathForPrinter(const wchar_t* key, const SpoolerPrinter& printer)
{
    const auto value = ReadSetupValue(key, printer);
    return value ? ResolveSetupValue(*value, printer) : std::nullopt;
}

std::optional<std::wstring> DirectoryOfPath(std::wstring_view path)
{
    if (path.empty())
        return std::nullopt;
    if (const std::size_t last = path.find_last_of(L"\\/"); last != std::wstring_view::npos)
        return std::wstring(path.substr(0, last + 1));
    return std::wstring(path.find(L':') == 1 ? path.substr(0, 2) : std::wstring_view());
}
