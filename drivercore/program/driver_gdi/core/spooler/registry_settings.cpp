/*
 * Brings a printer's stored settings up to date from the driver's key in the machine registry.
 * UpgradePrinterData first runs the migration, which copies presets and limits into the printer
 * data and records the info module, and then writes back the printer-data record, taken from
 * storage or from the defaults. The key ends in the driver's name, so without that name the
 * migration does nothing, yet the record is still written.
 */
#include "core/spooler/registry_settings.h"

#include "core/base/bytes.h"
#include "core/setup/setup_file.h"
#include "core/spooler/printer_data.h"

namespace {

constexpr wchar_t kDriverKey[] = L"Corvane Industries, Ltd.\\Tagmora\\Driver\\3.0\\";
constexpr wchar_t kInfoDllValue[] = L"Info Dll";

// The user sets these on the printer's properties, so a preset only stands in for a value that the printer lacks.
constexpr const wchar_t* kPresetSettings[] = {kStatusTimeOutValue, kPrintTimeOutValue, kMonitorDisplayValue};
constexpr const wchar_t* kPresetLimits[] = {L"Limit Status TimeOut", L"Limit Print TimeOut"};

void CopyRegValueToPrinterData(HANDLE printer, HKEY key, const wchar_t* name)
{
    if (const auto value = ReadRegistryValue(key, name))
        WritePrinterData(printer, name, value->Type, value->Bytes);
}

void EnsureInfoDllValue(const std::wstring& keyPath, const std::wstring& modulePath)
{
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                        nullptr, &opened, nullptr) != ERROR_SUCCESS)
        return;
    const UniqueKey key(opened);
    // A value that is already there is kept, so a repeated run does not replace its path.
    if (!ReadRegistryValue(key.get(), kInfoDllValue)) {
        // The registry counts string data in bytes with the closing null: a path of 10 characters
        // gives (10 + 1) * 2 = 22.
        RegSetValueExW(key.get(), kInfoDllValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(modulePath.c_str()),
                       (modulePath.size() + 1) * sizeof(wchar_t));
    }
}

void RegisterInfoModule(const SpoolerPrinter& printer, std::wstring_view driverName)
{
    // Nothing is recorded unless both paths are known. The 64-bit module goes to the native key
    // and the 32-bit one to the key below Wow6432Node.
    const auto module32 = ReadSetupPathForPrinter(L"InfoDllName", printer);
    const auto module64 = ReadSetupPathForPrinter(L"InfoDllName_64", printer);
    if (!module32 || !module64)
        return;
    EnsureInfoDllValue(BuildDriverKeyPath(driverName), *module64);
    EnsureInfoDllValue(BuildDriverKeyPathWow64(driverName), *module32);
}

PrinterDataRecord CurrentPrinterDataRecord(HANDLE printer)
{
    const auto stored = ReadPrinterDataPair(printer, PrinterDataPair::Record);
    if (!stored)
        return DefaultPrinterData(printer);
    const auto record = FromBytes<PrinterDataRecord>(stored->Bytes);
    // The stated size and the stored byte count must both reach 104. A record of version 0x0500
    // that states 104 but has only 60 bytes stored is therefore carried over, not taken as it is.
    const bool current = record.Version >= PrinterDataRecord::kVersion && record.Size >= sizeof record &&
                         stored->Bytes.size() >= sizeof record;
    return current ? record : CarryPrinterDataRecord(stored->Bytes);
}

} // namespace

std::wstring BuildDriverKeyPath(std::wstring_view driverName)
{
    return std::wstring(L"SOFTWARE\\").append(kDriverKey).append(driverName);
}

std::wstring BuildDriverKeyPathWow64(std::wstring_view driverName)
{
    return std::wstring(L"SOFTWARE\\Wow6432Node\\").append(kDriverKey).append(driverName);
}

void MigrateRegistrySettings(const SpoolerPrinter& printer)
{
    const auto driverName = PrinterDriverName(printer);
    if (!driverName)
        return;
    const UniqueKey key = OpenMachineKey(BuildDriverKeyPath(*driverName));
    for (const wchar_t* name : kPresetSettings) {
        if (!HasPrinterData(printer.Handle(), name))
            CopyRegValueToPrinterData(printer.Handle(), key.get(), name);
    }
    // Limits are copied even over a value that the printer already has, so the registry's limit
    // wins on each run.
    for (const wchar_t* name : kPresetLimits)
        CopyRegValueToPrinterData(printer.Handle(), key.get(), name);
    RegisterInfoModule(printer, *driverName);
}

void UpgradePrinterData(const SpoolerPrinter& printer)
{
    MigrateRegistrySettings(printer);
    WritePrinterDataRecord(printer.Handle(), CurrentPrinterDataRecord(printer.Handle()));
}
