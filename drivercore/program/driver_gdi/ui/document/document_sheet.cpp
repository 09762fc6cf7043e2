/*
 * Presents the driver's settings through the common property-sheet library and hands the result
 * back to the caller. AddPages first brings the working device mode into an editable state, then
 * describes the option items and the dialog page from it. Confirm settles the edits, copies them
 * to the caller's buffer and sets Applied, which End passes on when it saves the defaults. All
 * three work on one PrinterContext, whose heap holds the item names and the page record that the
 * sheet points to.
 */
#include "ui/document/document_sheet.h"

#include "core/base/user_locale.h"
#include "core/devmode/conversion.h"
#include "core/devmode/default_settings.h"
#include "core/model/media_limits.h"
#include "core/setup/driver_files.h"
#include "resource_module/dialogs/document_page.h"
#include "resource_module/strings/document_sheet.h"
#include "ui/context/display_lengths.h"
#include "ui/document/confirmation.h"
#include "ui/document/document_page.h"
#include "ui/property_sheet/sheet_description.h"
#include "ui/sheets/basic/media_choices.h"

namespace {

constexpr DWORD kHelpIndex = 264;
constexpr ULONG_PTR kOrientationItem = 10;

// No option item writes into the device mode: the page and the main settings window carry every setting.
LONG APIENTRY DocumentSheetCallback(PCPSUICBPARAM call)
{
    return AnswerSheetCallback(call);
}

// Derives the format number from a paper id of kFirstLabelFormatPaperId or above. Numbers count
// from 1, since 0 means no format: the first id plus 2 gives index 2 and number 3, provided that
// at least three formats are listed for the tape category. Other ids leave the number as it was.
void RecogniseLabelFormat(DriverDevMode& devMode, const LabelFormats& formats)
{
    const int index = devMode.Public.dmPaperSize - kFirstLabelFormatPaperId;
    const auto listed = [&](const LabelFormatRecord& format) {
        return format.IsListedIn(devMode.Private.TapeCategory);
    };
    if (index >= 0 && index < std::ranges::count_if(formats, listed))
        devMode.Private.LabelFormatIndex = static_cast<std::uint8_t>(index + 1);
}

// A device mode made where the adjustment is offered opens without it elsewhere, on the ordinary variant of its
// medium, as the main settings window shows it.
void DropUnoffered4InchAdjustment(PrinterContext& context)
{
    PrivateDevMode& settings = context.DevMode.Private;
    const bool supported = context.ModelCapabilities.IsSupported(Feature::Adjust4Inch);
    if (!supported || IsUsOrCanada(supported) || settings.Adjust4Inch == 0)
        return;
    settings.Adjust4Inch = 0;
    SwitchTo4InchVariant(context.DevMode, context.Model, false);
}

// Dropping the adjustment can change the medium, so it comes before the paper size is looked up.
// The saved resolution and feed let StoreFeed keep the exact dots while neither the resolution nor
// the shown feed changes. SavedDevMode is copied last, so that it includes these corrections; End
// saves from it.
void PrepareEditing(PrinterContext& context)
{
    DriverDevMode& devMode = context.DevMode;
    PrivateDevMode& settings = devMode.Private;
    DropUnoffered4InchAdjustment(context);
    context.SavedYResolution = devMode.Public.dmYResolution;
    context.SavedJobFeed = settings.FeedInDots != 0 ? settings.JobHeader.JobFeed : settings.Feed;

    // A custom size and a label format have no entry of their own.
    const MediaTableEntry* medium = context.Model.EntryOfPaper(devMode.Public.dmPaperSize);
    if (!medium) {
        RecogniseLabelFormat(devMode, context.LabelTable);
        medium = &context.CurrentMedium();
    }

    settings.DisplayLength = TenthMmToDisplay(settings.LabelLength, settings.Unit);
    if (settings.Unit == LengthUnit::Inch)
        settings.DisplayLength = LimitLength(settings.DisplayLength, 0, GetMaxLengthHundredthInch(medium->Record));
    UpdateLengthLimits(context);
    ComputeMinimumLength(context);
    context.SavedDevMode = devMode;
}

std::vector<OptionItem> DocumentItems(PrinterContext& context)
{
    const auto name = [&context](UINT id, bool colonAllowed) {
        return DupWideOnHeap(WithoutAccessKey(SheetText(context, id), colonAllowed), context.Heap);
    };
    const DEVMODEW& paper = context.DevMode.Public;
    // Doubles as the index into the item's Parameters below, so portrait has to stay first there.
    // A device mode without DM_ORIENTATION counts as portrait.
    const bool landscape = (paper.dmFields & DM_ORIENTATION) != 0 && paper.dmOrientation == DMORIENT_LANDSCAPE;
    return {
        {.Name = name(IDS_DOCUMENT_SETTINGS, false),
         .Flags = 0,
         .Selection = IDI_CPSUI_PAPER_OUTPUT,
         .HelpIndex = kHelpIndex},
        {.Name = name(IDS_ORIENTATION, true),
         .Level = 2,
         .UserData = kOrientationItem,
         .Selection = landscape,
         .HelpIndex = kHelpIndex,
         .Parameters = {{SheetText(context, IDS_PORTRAIT), IDI_CPSUI_PORTRAIT},
                        {SheetText(context, IDS_LANDSCAPE), IDI_CPSUI_LANDSCAPE}}},
    };
}

DLGPAGE& DescribePage(PrinterContext& context)
{
    // Taken from the context's heap, as the sheet still points to the record after this function
    // has returned.
    DLGPAGE& page = context.Heap.NewArray<DLGPAGE>(1).front();
    page.cbSize = sizeof page;
    page.DlgProc = DocumentPageDlgProc;
    page.pTabName = SheetText(context, IDS_DOCUMENT_TAB);
    page.DlgTemplateID = IDD_DOCUMENT_PAGE;
    return page;
}

} // namespace

// Only the suffix's length is used, so the letter can be any: "Orientation(&O):" with colonAllowed
// loses five characters and becomes "Orientation". A name no longer than the suffix comes back
// whole. The result is a view into the caller's text.
std::wstring_view WithoutAccessKey(std::wstring_view name, bool colonAllowed)
{
    std::wstring_view suffix;
    if (name.ends_with(L')'))
        suffix = L"(&X)";
    else if (colonAllowed && name.ends_with(L':'))
        suffix = L"(&X):";
    return name.size() > suffix.size() ? name.substr(0, name.size() - suffix.size()) : name;
}

bool DocumentSheet::AddPages(PrinterContext& context)
{
    context.Mode = header_.fMode;
    context.MayChange = (header_.fMode & DM_NOPERMISSION) == 0;
    PrepareEditing(context);

    COMPROPSHEETUI& sheet = DescribeSheet(context, DocumentItems(context), DocumentSheetCallback);
    sheet.hInstCaller = context.ResourceModule.get();
    sheet.pHelpFile = GetHelpFilePath(context.Printer, context.Heap);
    sheet.pDlgPage = &DescribePage(context);
    sheet.cDlgPage = 1;
    return AddDescribedSheet(context, sheet);
}

bool DocumentSheet::Confirm(PrinterContext& context)
{
    // With neither DM_UPDATE nor DM_COPY the caller expects no settings, so closing succeeds and
    // Applied stays untouched.
    if (!WantsDevMode(header_))
        return true;
    ConfirmSettings(context);
    // Settings that never reached the caller are not saved as the defaults either. A caller without a buffer asks
    // only for them to be saved.
    if (header_.pdmOut && !CopyDevMode(context.DevMode, header_.pdmIn, header_.pdmOut))
        return false;
    context.Applied = true;
    return true;
}

void DocumentSheet::End(PrinterContext& context)
{
    // What was edited after the last confirmation does not count.
    SaveDefaultSettings(context.SavedDevMode, context.Model, context.Applied, context.Printer);
}
