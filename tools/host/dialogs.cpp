// The verbs that open the driver's windows.
#include "core/base/decimal_text.h"
#include "core/base/lengths.h"
#include "core/base/strings.h"
#include "core/spooler/printer_data.h"
#include "tools/automation/user.h"
#include "tools/host/verbs.h"
#include "tools/installer/driver_module.h"
#include "tools/installer/installer.h"

#include <cstdio>

namespace {

// Without a person to use the window, saves a picture of it and confirms it.
void Show(const Request& request, const std::function<void()>& open)
{
    // With no path for a picture, open runs directly and returns once the person has closed the
    // window.
    if (request.Screenshot.empty()) {
        open();
        return;
    }
    const std::filesystem::path file = request.Screenshot;
    // The picture has to come before the click on OK, because that click closes the window. If a
    // message box follows, No is chosen where there is such a button and OK otherwise, so the run
    // goes on without a person.
    Operate(open, [&](User& user) {
        const Window window = user.WaitForWindow();
        window.SaveScreenshot(file);
        window.Item(IDOK).Click();
        // A warning may ask whether to go back to the settings.
        if (const auto box = user.FindMessageBox())
            user.AnswerMessageBox(box->FindItem(IDNO) ? IDNO : IDOK);
    });
    std::fprintf(
        stderr, "There is no display, so the window was opened on a virtual one and confirmed. Its picture is in %s.\n",
        file.generic_string().c_str());
}

void Print(const char* name, std::wstring_view value)
{
    // The colon is part of the padded name, so "Medium:" takes 7 of the 24 columns and 17 spaces
    // follow. A longer name is not cut but pushes its value to the right.
    std::printf("  %-24s%s\n", (name + std::string(":")).c_str(), WideToAnsiAcp(value).c_str());
}

std::wstring LengthText(std::int32_t tenthMm, LengthUnit unit)
{
    // The input is in tenths of a millimetre whatever the unit is: 254 of them are 100 hundredths
    // of an inch, which is one inch.
    if (unit == LengthUnit::Inch)
        return FormatHundredths(TenthMmToHundredthInch(tenthMm), L'.') + L" in";
    return FormatTenths(tenthMm, L'.') + L" mm";
}

const wchar_t* HalftoneName(HalftoneMethod method)
{
    // Any value besides Dither and Binary is named error diffusion, so a further method would need
    // its own case here.
    if (method == HalftoneMethod::Dither)
        return L"dither";
    return method == HalftoneMethod::Binary ? L"binary" : L"error diffusion";
}

// Only those that are switched on.
std::wstring OptionNames(const PrivateDevMode& settings)
{
    const std::pair<bool, std::wstring> options[] = {
        {settings.AutoCut, L"auto cut"},
        {settings.CutEvery, L"cut every " + std::to_wstring(settings.CutEveryNum)},
        {settings.CutAtEnd, L"cut at end"},
        {settings.HalfCut, L"half cut"},
        {settings.NoCutAtEnd, L"no cut at end"},
        {settings.PeelerFunction, L"peeler"},
        {settings.Mirror, L"mirror"},
        {settings.Collate, L"collate"},
        {settings.ReverseOrder, L"reverse order"},
        {IsCropOn(settings.CropPrint), L"crop printing"},
    };
    std::wstring names;
    // Names come out in the order of the table, with a separator before each but the first:
    // AutoCut and Mirror alone give "auto cut, mirror".
    for (const auto& [on, name] : options) {
        if (on)
            names += (names.empty() ? L"" : L", ") + name;
    }
    return names.empty() ? L"none" : names;
}

void PrintSettings(const DriverDevMode& devMode)
{
    const DEVMODEW& paper = devMode.Public;
    const PrivateDevMode& settings = devMode.Private;
    Print("Medium", FieldText(paper.dmFormName));
    Print("Width", LengthText(paper.dmPaperWidth, settings.Unit));
    Print("Length", LengthText(paper.dmPaperLength, settings.Unit));
    // The feed is held in dots, unlike the paper size, so it needs the vertical resolution first:
    // 600 dots at 300 dpi are two inches, or 508 tenths of a millimetre.
    Print("Feed", LengthText(DotsToTenthMm(settings.Feed, paper.dmYResolution), settings.Unit));
    Print("Orientation", paper.dmOrientation == DMORIENT_LANDSCAPE ? L"landscape" : L"portrait");
    Print("Copies", std::to_wstring(paper.dmCopies));
    Print("Resolution",
          std::to_wstring(paper.dmPrintQuality) + L" x " + std::to_wstring(paper.dmYResolution) + L" dpi");
    Print("Halftone", HalftoneName(settings.Halftone));
    Print("Brightness", std::to_wstring(settings.Brightness));
    Print("Contrast", std::to_wstring(settings.Contrast));
    Print("Options", OptionNames(settings));
}

} // namespace

void ShowPreferences(const Request& request)
{
    std::wstring name = request.PrinterName;
    // Zeroed, so that a dmSize of 0 after the call tells that no settings were written.
    DriverDevMode devMode{};
    LONG answer = 0;
    Show(request, [&] {
        // The pointer names the public part, but the private part behind it is filled as well, so
        // the buffer has to be a whole DriverDevMode. PrintSettings reads both.
        answer = DocumentPropertiesW(nullptr, request.Printer, name.data(), &devMode.Public, nullptr,
                                     DM_IN_PROMPT | DM_OUT_BUFFER | DM_USER_DEFAULT);
    });
    // A negative answer is a failure. OK and Cancel are both positive, so they are told apart
    // further down by what was written.
    Require(answer >= 0, "show the printing preferences");
    // Cancel does not take back an earlier Apply.
    if (devMode.Public.dmSize == 0) {
        std::puts("Cancelled; nothing was changed.");
        return;
    }
    StoreDevMode(request.Printer, 9, devMode);
    std::printf("Stored as your defaults for %s:\n", WideToAnsiAcp(name).c_str());
    PrintSettings(devMode);
}

void ShowProperties(const Request& request)
{
    // Wine's spooler never shows a driver's device sheet.
    const DriverModule module;
    bool confirmed = false;
    // The sheet's code lives in the module, so the module has to stay loaded until the window has
    // closed.
    Show(request, [&] { confirmed = DRIVER_ENTRY(module, PrinterProperties)(nullptr, request.Printer); });
    if (!confirmed) {
        std::puts("Cancelled; nothing was changed.");
        return;
    }
    std::printf("The printer data of %s:\n", WideToAnsiAcp(request.PrinterName).c_str());
    // The values are read back from the printer after the sheet has closed, so this shows what is
    // stored. A value that cannot be read is left out.
    for (const wchar_t* name : {kStatusTimeOutValue, kPrintTimeOutValue, kMonitorDisplayValue, kSetMediaValue}) {
        if (const auto value = ReadPrinterDataDword(request.Printer, name))
            Print(WideToAnsiAcp(name).c_str(), std::to_wstring(*value));
    }
}
