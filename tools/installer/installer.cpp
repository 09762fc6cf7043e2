/*
 * Installs the driver and its printers from the build's folder. InstallDriver copies changed files
 * to where the spooler picks them up, registers the driver and then writes its registry presets.
 * InstallPrinter relies on that driver being registered, adds the printer and sets it up through
 * the driver's own entries. Failures go through Require, which reads the thread's last error, so a
 * check has to follow its call directly.
 */
#include "tools/installer/installer.h"

#include "core/spooler/printer_data.h"
#include "core/spooler/registry_settings.h"
#include "tools/installer/driver_module.h"

#include <algorithm>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr wchar_t kDataFileExtension[] = L".mdl";

// Equal size and write time count as the same build, which works because CopyFileW keeps the write
// time. If either file is missing the answer is false, so a first installation copies everything.
bool IsSameBuild(const fs::path& built, const fs::path& installed)
{
    WIN32_FILE_ATTRIBUTE_DATA ours{};
    WIN32_FILE_ATTRIBUTE_DATA theirs{};
    return GetFileAttributesExW(built.c_str(), GetFileExInfoStandard, &ours) &&
           GetFileAttributesExW(installed.c_str(), GetFileExInfoStandard, &theirs) &&
           ours.nFileSizeLow == theirs.nFileSizeLow &&
           CompareFileTime(&ours.ftLastWriteTime, &theirs.ftLastWriteTime) == 0;
}

// The spooler takes a driver's files from the printer-driver directory, and keeps one that it has already.
void StageFile(const std::wstring& name)
{
    if (IsSameBuild(DistFolder() / name, InstalledFolder() / name))
        return;
    // The result is ignored because there may be no installed file yet. The new copy goes to the
    // parent folder, from which the spooler takes it.
    DeleteFileW((InstalledFolder() / name).c_str());
    Require(CopyFileW((DistFolder() / name).c_str(), (InstalledFolder().parent_path() / name).c_str(), FALSE),
            "copy a file of the driver");
}

void CreateDriverKey(const std::wstring& driverName)
{
    constexpr std::pair<const wchar_t*, DWORD> kPresets[] = {
        {kStatusTimeOutValue, 5}, {kPrintTimeOutValue, 120}, {kCustomLabelValue, 1}};
    for (const auto& [name, value] : kPresets) {
        // RegSetKeyValueW returns its error instead of setting the last error, so it is put where
        // Require will look for it. The call also creates the key when it is missing.
        SetLastError(RegSetKeyValueW(HKEY_LOCAL_MACHINE, BuildDriverKeyPath(driverName).c_str(), name, REG_DWORD,
                                     &value, sizeof value));
        Require(GetLastError() == ERROR_SUCCESS, "write the driver's registry key");
    }
}

} // namespace

void Require(bool succeeded, const char* what)
{
    if (succeeded)
        return;
    // Read before the message is built, since allocating strings could change it.
    const DWORD error = GetLastError();
    throw std::runtime_error(std::string("could not ") + what + " (error " + std::to_string(error) + ")");
}

fs::path DistFolder()
{
    return fs::path(DIST_FOLDER).make_preferred();
}

fs::path InstalledFolder()
{
    // The spooler keeps version 3 drivers in this subfolder, which matches the cVersion that
    // InstallDriver sets.
    return fs::path(PrinterDriverDirectory()) / L"3";
}

std::vector<std::wstring> AvailableModels()
{
    std::vector<std::wstring> models;
    for (const auto& file : fs::directory_iterator(DistFolder())) {
        if (file.path().extension() == kDataFileExtension)
            models.push_back(file.path().stem());
    }
    // A directory is listed in no particular order, so sorting keeps the order of installation and
    // of messages stable.
    std::ranges::sort(models);
    return models;
}

std::wstring DriverNameOf(const std::wstring& model)
{
    // It is the name of the setup file's one section.
    wchar_t sections[MAX_PATH] = {};
    const fs::path setupFile = DistFolder() / (model + L".ini");
    Require(GetPrivateProfileSectionNamesW(sections, MAX_PATH, setupFile.c_str()) != 0, "read the model's setup file");
    // The buffer holds names that each end in a null, and the conversion stops at the first null,
    // so this returns the first section.
    return sections;
}

void InstallDriver(const std::wstring& model)
{
    // The spooler's structure takes pointers to writable text, so each name gets a variable that
    // lives until the call.
    std::wstring name = DriverNameOf(model);
    std::wstring module = kDriverModuleName;
    std::wstring dataFile = model + kDataFileExtension;
    StageFile(module);
    StageFile(dataFile);
    std::wstring dependentFiles;
    for (const std::wstring& file :
         std::initializer_list<std::wstring>{L"CVL71Dr.dll", L"CVL71Dx.dll", model + L".ini"}) {
        StageFile(file);
        // The list has to end in two nulls: one follows each name, and the string's own terminator
        // adds the last.
        dependentFiles += file + L'\0';
    }

    std::wstring dataType = L"RAW";
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = name.data();
    // There is no rendering module here, but the spooler insists on a file for it.
    driver.pDriverPath = module.data();
    driver.pConfigFile = module.data();
    driver.pDataFile = dataFile.data();
    driver.pDependentFiles = dependentFiles.data();
    driver.pDefaultDataType = dataType.data();
    Require(AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES), "add the driver");
    CreateDriverKey(name);
}

UniquePrinter InstallPrinter(const std::wstring& name, const std::wstring& model, const std::wstring& port)
{
    std::wstring printerName = name;
    // An existing printer is returned as it is; the model and port given here are not applied to
    // it.
    if (UniquePrinter existing = OpenPrinterByName(printerName.data(), PRINTER_ALL_ACCESS))
        return existing;

    std::wstring driverName = DriverNameOf(model);
    std::wstring portName = port;
    std::wstring processor = L"WinPrint";
    std::wstring dataType = L"RAW";
    PRINTER_INFO_2W info{};
    info.pPrinterName = printerName.data();
    info.pDriverName = driverName.data();
    info.pPortName = portName.data();
    info.pPrintProcessor = processor.data();
    info.pDatatype = dataType.data();
    info.Attributes = PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_ENABLE_BIDI;
    // Loaded before the printer is added. Otherwise a failed load would leave a printer without
    // its settings, which the next run would find and accept as it is.
    const DriverModule module;
    UniquePrinter printer(AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info)));
    Require(printer != nullptr, "add the printer");

    // Windows's spooler takes these two steps itself; Wine's does not.
    DRIVER_ENTRY(module, DrvPrinterEvent)(printerName.data(), PRINTER_EVENT_INITIALIZE, 0, 0);
    StoreDevMode(printer.get(), 8, module.DefaultDevMode(printerName));
    return printer;
}

void StoreDevMode(HANDLE printer, DWORD level, const DriverDevMode& devMode)
{
    DriverDevMode copy = devMode;
    // Levels 8 and 9 have the same layout, a single pointer to a device mode, so one structure
    // serves both. The copy is there because that pointer is not const.
    PRINTER_INFO_9W info{&copy.Public};
    Require(SetPrinterW(printer, level, reinterpret_cast<BYTE*>(&info), 0), "store the device mode");
}
