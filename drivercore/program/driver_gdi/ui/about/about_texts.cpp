/*
 * Composes the lines about the installed driver from the printer's driver information, the
 * context's model name and the formats in the resource module. ReadDriverRelease asks the driver
 * once for both version and date, and VersionLine takes its result. FillAboutLines writes four
 * lines into a dialog, and writes empty ones as well.
 */
#include "ui/about/about_texts.h"

#include "resource_module/dialogs/about_page.h"
#include "resource_module/strings/about.h"
#include "ui/controls/dlg_control.h"
#include "ui/controls/texts.h"

#include <boost/format.hpp>

namespace {

constexpr wchar_t kCopyrightYear[] = L"2023";

constexpr const wchar_t* kMonthNames[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                          L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};

} // namespace

std::wstring FormatDriverVersion(DWORDLONG version)
{
    // Each part has 16 bits, the highest first: 0x0003000200050007 gives 3.2.5, and the lowest
    // part is left out.
    const auto part = [version](int shift) { return static_cast<WORD>(version >> shift); };
    return (boost::wformat(L"%d.%d.%d") % part(48) % part(32) % part(16)).str();
}

std::wstring FormatDriverDate(const FILETIME& date)
{
    // Zero stands for no date, not for 1 January 1601.
    SYSTEMTIME day{};
    if ((date.dwHighDateTime | date.dwLowDateTime) == 0 || !FileTimeToSystemTime(&date, &day))
        return {};
    // wMonth counts from 1, so 3 takes index 2, Mar.
    return (boost::wformat(L"%d %s %d") % day.wDay % kMonthNames[day.wMonth - 1] % day.wYear).str();
}

DriverRelease ReadDriverRelease(const PrinterContext& context)
{
    const auto driver = GetPrinterDriverAlloc<DRIVER_INFO_6W>(context.Printer.Handle(), 6);
    if (!driver)
        return {};
    return {FormatDriverVersion(driver->dwlDriverVersion), FormatDriverDate(driver->ftDriverDate)};
}

std::wstring VersionLine(const PrinterContext& context, const DriverRelease& release)
{
    return FormatResourceString(context.ResourceModule.get(), IDS_VERSION_FORMAT, release.Version);
}

std::wstring CopyrightLine(const PrinterContext& context, HWND dialog)
{
    const std::wstring line = FormatResourceString(context.ResourceModule.get(), IDS_COPYRIGHT_FORMAT, kCopyrightYear);
    // An empty line is returned as it is, since the support dialog tests for one and then leaves
    // its control alone.
    return line.empty() ? line : KeepLeftToRight(dialog, line);
}

void FillAboutLines(const PrinterContext& context, HWND dialog)
{
    DlgControl(dialog, IDC_ABOUT_MODEL)
        .SetText(FormatResourceString(context.ResourceModule.get(), IDS_MODEL_FORMAT, context.ModelName));
    DlgControl(dialog, IDC_ABOUT_VERSION).SetText(VersionLine(context, ReadDriverRelease(context)));
    DlgControl(dialog, IDC_ABOUT_COPYRIGHT).SetText(CopyrightLine(context, dialog));
    DlgControl(dialog, IDC_ABOUT_RIGHTS).SetText(context.Text(IDS_RIGHTS_RESERVED));
}
