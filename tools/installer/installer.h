// Installs the built driver and its sample printers through the spooler's own functions, as a setup program would.
// Failures are thrown as std::runtime_error.
#pragma once

#include "core/base/handles.h"
#include "core/devmode/dev_mode.h"

#include <filesystem>
#include <string>
#include <vector>

// Throws with the last error when a Windows call failed.
void Require(bool succeeded, const char* what);

// The build's files that get installed, and the folder that the spooler keeps them in.
std::filesystem::path DistFolder();
std::filesystem::path InstalledFolder();

// The names of the data files in the build, such as "LP-230".
std::vector<std::wstring> AvailableModels();
std::wstring DriverNameOf(const std::wstring& model);

// Installs the modules, the model's data and setup files, and the driver's registry key.
void InstallDriver(const std::wstring& model);

// Adds a printer unless it exists, initialises it and gives it the driver's default device mode.
UniquePrinter InstallPrinter(const std::wstring& name, const std::wstring& model, const std::wstring& port = L"USB001");

// Stores a device mode as the printer's default (level 8) or the user's (level 9).
void StoreDevMode(HANDLE printer, DWORD level, const DriverDevMode& devMode);
