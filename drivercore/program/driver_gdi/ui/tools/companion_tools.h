// Starting the companion tools, which are programs of their own that the setup file names. Nothing waits for them.
#pragma once

#include "ui/context/printer_context.h"

enum class CompanionTool {
    // The buttons of the device sheet.
    Utility,
    DevicePaperSetting,
    CommSetting,
    StatusMonitor,
    // The buttons of the main settings window.
    PaperSetting,
    LabelFormat,
    DistributedPrinting,
};

enum class LaunchResult {
    Started,
    NoPath,        // the setup file names no such tool, or a main-window tool without a folder
    NoPrinterName, // the printer's information cannot be read
    NotStarted,
};

// Nothing when they would be too long.
std::optional<std::wstring> ToolParameters(CompanionTool tool, std::wstring_view printerName, LengthUnit unit);

// Starts the tool in its own folder, for the context's printer and the working device mode's unit. A device-sheet tool
// that is named without a folder is left to the shell to find.
LaunchResult LaunchCompanionTool(const PrinterContext& context, HWND owner, CompanionTool tool);

// Whether the shell could open a program or an address.
bool ShellOpen(HWND owner, const std::wstring& target, const wchar_t* parameters, const std::wstring& folder);
