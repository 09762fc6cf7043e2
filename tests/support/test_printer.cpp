#include "tests/support/test_printer.h"

#include "core/spooler/registry_settings.h"

#include <fstream>

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view content)
{
    std::ofstream file(path, std::ios::binary);
    Require(file.write(content.data(), std::ssize(content)).flush().good(), "write a file");
}

std::wstring WriteChineseResourceModule()
{
    std::string module = ReadWholeFile(InstalledFolder() / L"CVL71Dr.dll");
    module.replace(module.rfind("\x09\x04\xB0\x04"), 2, "\x04\x08");
    WriteWholeFile(InstalledFolder() / L"chinese.dll", module);
    return L"chinese.dll";
}

std::filesystem::path BuiltFile(const wchar_t* name)
{
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).replace_filename(name);
}

LabelFormatRecord MakeLabelFormat(std::string_view name, std::uint32_t basePaperId, std::uint32_t lengthHundredthMm,
                                  std::uint32_t marginHundredthMm, std::uint16_t category)
{
    LabelFormatRecord format{{}, category, basePaperId, lengthHundredthMm, marginHundredthMm};
    name.copy(format.Name, sizeof format.Name);
    return format;
}

TestPrinter::TestPrinter(const std::wstring& model, std::wstring name, const std::wstring& port)
    : model_(model), name_(std::move(name)), driverName_(DriverNameOf(model))
{
    // A test that crashed has left its printer behind.
    if (const UniquePrinter earlier = OpenPrinterByName(name_.data(), PRINTER_ALL_ACCESS))
        DeletePrinter(earlier.get());
    RemoveFiles();
    RemoveRegistryKeys();

    InstallDriver(model);
    module_.emplace();
    handle_ = InstallPrinter(name_, model, port);
}

TestPrinter::~TestPrinter()
{
    DeletePrinter(Handle());
}

void TestPrinter::RemoveFiles() const
{
    for (const auto& file : {LabelFormatFile(), DefaultSettingsFile()}) {
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(file.c_str());
    }
}

void TestPrinter::EditModel(std::string_view from, std::string_view to) const
{
    std::string text = ReadWholeFile(DataFile());
    const std::size_t at = text.find(from);
    Require(at != std::string::npos, "find the text to replace in the data file");
    WriteWholeFile(DataFile(), text.replace(at, from.size(), to));
}

void TestPrinter::SetSetupValue(const wchar_t* key, const wchar_t* value) const
{
    Require(WritePrivateProfileStringW(driverName_.c_str(), key, value, SetupFile().c_str()), "write the setup file");
}

void TestPrinter::SetDefaultSetting(const wchar_t* key, std::int64_t value) const
{
    Require(WritePrivateProfileStringW(L"Default Setting", key, std::to_wstring(value).c_str(),
                                       DefaultSettingsFile().c_str()),
            "write the default settings");
}

void TestPrinter::SetLabelFormats(const LabelFormats& formats) const
{
    std::string content("2.00\0\0\x8E\0\0\0", 10);
    content[4] = static_cast<char>(formats.size());
    content.append(reinterpret_cast<const char*>(formats.data()), formats.size() * 142);
    WriteWholeFile(LabelFormatFile(), content);
}

void TestPrinter::SetRegistryValue(const wchar_t* name, DWORD value) const
{
    const std::wstring key = BuildDriverKeyPath(driverName_);
    Require(RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, REG_DWORD, &value, sizeof value) == ERROR_SUCCESS,
            "write the driver's registry key");
}

void TestPrinter::RemoveRegistryKeys() const
{
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, BuildDriverKeyPath(driverName_).c_str());
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, BuildDriverKeyPathWow64(driverName_).c_str());
}
