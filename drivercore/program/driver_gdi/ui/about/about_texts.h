// The lines that say which driver is installed, for the About page, the version dialog and the support dialog.
#pragma once

#include "ui/context/printer_context.h"

// The three leading parts, such as "3.2.5".
std::wstring FormatDriverVersion(DWORDLONG version);
// Such as "5 Mar 2024"; empty for a driver that has no date.
std::wstring FormatDriverDate(const FILETIME& date);

// Of the printer's driver; both are empty when it cannot be asked.
struct DriverRelease {
    std::wstring Version;
    std::wstring Date;
};

DriverRelease ReadDriverRelease(const PrinterContext& context);

// A line is empty when the resource module lacks its string.
std::wstring VersionLine(const PrinterContext& context, const DriverRelease& release);
std::wstring CopyrightLine(const PrinterContext& context, HWND dialog);

// The model, version, copyright and rights lines, which have the same ids on the About page and in the version dialog.
void FillAboutLines(const PrinterContext& context, HWND dialog);
