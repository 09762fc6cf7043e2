// The setup file: an INI file beside the driver's data file that names every companion file, in a section called
// like the driver. A value is a file name in the driver subdirectory or "***REG***|file|subkey|value name".
// No path is longer than MAX_PATH - 1 characters; nothing is returned for one that would be.
#pragma once

#include "core/spooler/spooler_printer.h"

#include <optional>
#include <string>
#include <string_view>

std::optional<std::wstring> PrinterDriverName(const SpoolerPrinter& printer);
std::optional<std::wstring> DriverDataFile(const SpoolerPrinter& printer);
std::optional<std::wstring> SetupFilePath(const SpoolerPrinter& printer);

// Where the driver's files are installed, with a closing backslash.
std::optional<std::wstring> DriverSubdirectoryPath(const SpoolerPrinter& printer);

// The value as it is written; nothing for a missing or an empty one.
std::optional<std::wstring> ReadSetupValue(const wchar_t* key, const SpoolerPrinter& printer);

std::optional<std::wstring> ResolveSetupValue(std::wstring_view value, const SpoolerPrinter& printer);
std::optional<std::wstring> ReadSetupPathForPrinter(const wchar_t* key, const SpoolerPrinter& printer);

// Drive and folder with the closing separator; empty for a bare file name, which the shell looks for itself, and
// nothing for an empty path.
std::optional<std::wstring> DirectoryOfPath(std::wstring_view path);
