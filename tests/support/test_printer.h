// The tests' one fixture: a printer of a sample model, freshly installed in Wine's spooler and removed again.
#pragma once

#include "core/devmode/label_formats.h"
#include "tools/installer/driver_module.h"
#include "tools/installer/installer.h"

#include <gtest/gtest.h>

#include <string_view>

inline constexpr wchar_t kDesktopModel[] = L"LP-230";
inline constexpr wchar_t kShippingModel[] = L"LP-420";
inline constexpr wchar_t kTapeModel[] = L"TP-360";
inline constexpr wchar_t kReelModel[] = L"RP-300";
inline constexpr const wchar_t* kSampleModels[] = {kDesktopModel, kShippingModel, kTapeModel, kReelModel};

std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, std::string_view content);

// The installed resource module with the translation of its version block changed from English to Simplified
// Chinese, under a name of its own; returns that name.
std::wstring WriteChineseResourceModule();

// A file that the build leaves beside the test programs.
std::filesystem::path BuiltFile(const wchar_t* name);

LabelFormatRecord MakeLabelFormat(std::string_view name, std::uint32_t basePaperId, std::uint32_t lengthHundredthMm,
                                  std::uint32_t marginHundredthMm = 300, std::uint16_t category = 0);

class TestPrinter {
public:
    explicit TestPrinter(const std::wstring& model, std::wstring name = L"Label 1",
                         const std::wstring& port = L"USB001");
    ~TestPrinter();

    HANDLE Handle() const { return handle_.get(); }
    // Not const, since the driver's entries take it so.
    wchar_t* Name() const { return const_cast<wchar_t*>(name_.c_str()); }
    const std::wstring& DriverName() const { return driverName_; }
    const DriverModule& Module() const { return *module_; }

    std::filesystem::path DataFile() const { return ModelFile(L".mdl"); }
    std::filesystem::path SetupFile() const { return ModelFile(L".ini"); }
    std::filesystem::path LabelFormatFile() const { return ModelFile(L".lfd"); }
    std::filesystem::path DefaultSettingsFile() const { return ModelFile(L".jvp"); }

    // What the built module answers now.
    DriverDevMode DefaultDevMode() const { return module_->DefaultDevMode(name_); }
    // Wine keeps one device mode for the printer and its user.
    void Store(const DriverDevMode& devMode) const { StoreDevMode(Handle(), 9, devMode); }

    // Replaces the first occurrence of a text in the data file.
    void EditModel(std::string_view from, std::string_view to) const;
    // A null value removes the key.
    void SetSetupValue(const wchar_t* key, const wchar_t* value) const;
    void SetDefaultSetting(const wchar_t* key, std::int64_t value) const;
    void SetLabelFormats(const LabelFormats& formats) const;
    void SetRegistryValue(const wchar_t* name, DWORD value) const;
    void RemoveRegistryKeys() const;

private:
    std::filesystem::path ModelFile(const wchar_t* extension) const { return InstalledFolder() / (model_ + extension); }
    void RemoveFiles() const;

    std::wstring model_;
    std::wstring name_;
    std::wstring driverName_;
    std::optional<DriverModule> module_;
    UniquePrinter handle_;
};
