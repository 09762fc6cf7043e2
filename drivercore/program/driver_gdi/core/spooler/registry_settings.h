// The driver's own registry key, from which an installation presets printer data, and the upgrade that applies it.
#pragma once

#include "core/spooler/spooler_printer.h"

#include <string>
#include <string_view>

// 1 offers the paper-setting tool in the printer's properties.
inline constexpr wchar_t kCustomLabelValue[] = L"CustomLabel";

// Both lie below HKEY_LOCAL_MACHINE.
std::wstring BuildDriverKeyPath(std::wstring_view driverName);
std::wstring BuildDriverKeyPathWow64(std::wstring_view driverName);

// Copies the preset values into the printer data and records the driver's info module.
void MigrateRegistrySettings(const SpoolerPrinter& printer);

// Migrates the registry settings and leaves the printer with a current printer-data record.
void UpgradePrinterData(const SpoolerPrinter& printer);
