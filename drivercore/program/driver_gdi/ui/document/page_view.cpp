/*
 * Shows the working device mode in the page's controls without changing it. Decorate sets up
 * pictures and tooltips, and each call would add another set. Refill rebuilds the lists and the
 * check marks and ends with ShowCopies and ShowSize, which can also run alone after a single edit.
 * The lists have to be filled before ShowSize, because it selects entries by the data stored with
 * them. Edits are written through WriteEdit, which raises OwnUpdate in the shared context
 * meanwhile.
 */
#include "ui/document/page_view.h"

#include "resource_module/dialogs/document_page.h"
#include "resource_module/pictures/pictures.h"
#include "resource_module/strings/document_sheet.h"
#include "ui/context/display_lengths.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/texts.h"
#include "ui/document/page_edits.h"
#include "ui/sheets/basic/media_choices.h"

#include <commctrl.h>

namespace {

constexpr int kTooltipDelayMs = 200;
// 31 characters, what a device mode's form name holds besides its terminating null.
constexpr std::size_t kMaxMediaNameLength = CCHFORMNAME - 1;
constexpr int kLastListedFormatPaperId = 356;

struct CategoryButton {
    int Id;
    int IconId;
    UINT TipId;
};

constexpr CategoryButton kCategoryButtons[] = {
    {IDC_PAGE_ROLL_CATEGORY, IDI_ROLL_MEDIA, IDS_ROLL_MEDIA_TIP},
    {IDC_PAGE_SHEET_CATEGORY, IDI_SHEET_MEDIA, IDS_SHEET_MEDIA_TIP},
};

// The controls that present one BoundedLength; through ControlsOf, the length and the feed share
// the code of ShowLength.
struct LengthControls {
    int Edit;
    int Unit;
    int ScrollBar;
    int Range;
};

constexpr LengthControls ControlsOf(PageEdit edit)
{
    if (edit == PageEdit::Feed)
        return {IDC_PAGE_FEED_EDIT, IDC_PAGE_FEED_UNIT, IDC_PAGE_FEED_SCROLL, IDC_PAGE_FEED_RANGE};
    return {IDC_PAGE_LENGTH_EDIT, IDC_PAGE_LENGTH_UNIT, IDC_PAGE_LENGTH_SCROLL, IDC_PAGE_LENGTH_RANGE};
}

// Offered together while the tape category is 0; OfferRollControls withdraws the reserved controls
// at the same time.
constexpr int kRollControls[] = {
    IDC_PAGE_CATEGORY_LABEL, IDC_PAGE_MEDIA_LABEL,  IDC_PAGE_MEDIA_LIST,  IDC_PAGE_FORMAT_LABEL,
    IDC_PAGE_FORMAT_LIST,    IDC_PAGE_LENGTH_LABEL, IDC_PAGE_LENGTH_EDIT, IDC_PAGE_LENGTH_UNIT,
    IDC_PAGE_LENGTH_SCROLL,  IDC_PAGE_LENGTH_RANGE, IDC_PAGE_FEED_LABEL,  IDC_PAGE_FEED_EDIT,
    IDC_PAGE_FEED_UNIT,      IDC_PAGE_FEED_SCROLL,  IDC_PAGE_FEED_RANGE,  IDC_PAGE_COPIES_FRAME,
    IDC_PAGE_COPIES_LABEL,   IDC_PAGE_COPIES_EDIT,  IDC_PAGE_COLLATE,     IDC_PAGE_REVERSE_ORDER,
};

constexpr int kReservedControls[] = {
    IDC_PAGE_RESERVED_1, IDC_PAGE_RESERVED_2, IDC_PAGE_RESERVED_3, IDC_PAGE_RESERVED_4,
    IDC_PAGE_RESERVED_5, IDC_PAGE_RESERVED_6, IDC_PAGE_RESERVED_7, IDC_PAGE_RESERVED_8,
};

// The text is taken by value because lpszText needs a writable buffer, which lasts until
// SendMessageW returns.
void AddTooltip(HWND tooltips, const DlgControl& control, std::wstring text)
{
    TTTOOLINFOW tool{};
    // The common controls before version 6 refuse the whole structure, and the application decides which are used.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // The tool is identified by its window handle instead of a number and a rectangle, and the
    // tooltip window watches the control's mouse messages itself, so the page need not relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = control.Parent();
    tool.uId = reinterpret_cast<UINT_PTR>(control.Window());
    tool.lpszText = text.data();
    SendMessageW(tooltips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

} // namespace

void PageView::Decorate() const
{
    const HMODULE resources = context_.ResourceModule.get();
    // The sheet's frame owns this window and destroys it.
    const HWND tooltips =
        CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, page_, nullptr, resources, nullptr);
    SendMessageW(tooltips, TTM_SETDELAYTIME, TTDT_INITIAL, kTooltipDelayMs);
    for (const auto& [id, iconId, tipId] : kCategoryButtons) {
        // BM_SETIMAGE does not hand the icon over to the button, so the context keeps it and must
        // do so for as long as the button shows it.
        const auto& icon = context_.Page.Icons.emplace_back(
            static_cast<HICON>(LoadImageW(resources, MAKEINTRESOURCEW(iconId), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
        Control(id).Send(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon.get()));
        AddTooltip(tooltips, Control(id), context_.Text(tipId));
    }
    Control(IDC_PAGE_RESERVED_CATEGORY).Offer(false);
}

void PageView::Refill() const
{
    const DriverDevMode& devMode = context_.DevMode;
    if (devMode.Private.TapeCategory == 0)
        OfferRollControls();
    // Clears every button with an id from the first to the second before checking the third, so
    // the ids of the category buttons have to stay in one run.
    if (IsWindowEnabled(Control(IDC_PAGE_ROLL_CATEGORY).Window()))
        CheckRadioButton(page_, IDC_PAGE_ROLL_CATEGORY, IDC_PAGE_RESERVED_CATEGORY, IDC_PAGE_ROLL_CATEGORY);
    // Both lists come before ShowSize at the end, which could not select in an empty list.
    FillMediaList();
    FillFormatList();
    // Crop printing prints on its own paper, as on the basic sheet, whose one list holds media and label formats.
    for (const int id : {IDC_PAGE_MEDIA_LIST, IDC_PAGE_FORMAT_LIST})
        Control(id).Enable(!context_.IsCropPrintOn());
    Control(IDC_PAGE_PORTRAIT).SetCheck(devMode.Public.dmOrientation == DMORIENT_PORTRAIT);
    Control(IDC_PAGE_LANDSCAPE).SetCheck(devMode.Public.dmOrientation == DMORIENT_LANDSCAPE);
    Control(IDC_PAGE_COLLATE).SetCheck(devMode.Private.Collate != 0);
    Control(IDC_PAGE_REVERSE_ORDER).SetCheck(devMode.Private.ReverseOrder != 0);
    ShowCopies();
    ShowSize();
}

void PageView::ShowSize() const
{
    const DriverDevMode& devMode = context_.DevMode;
    const short paper = devMode.Public.dmPaperSize;
    // Both ends belong to the range. Any other paper, a custom size included, selects entry 0, the
    // one for no label format, whatever number the device mode still holds.
    const bool labelFormat = paper >= kFirstLabelFormatPaperId && paper <= kLastListedFormatPaperId;
    ComboBox(page_, IDC_PAGE_MEDIA_LIST).SelectByData(devMode.Private.MediaIndex);
    ComboBox(page_, IDC_PAGE_FORMAT_LIST).SelectByData(labelFormat ? devMode.Private.LabelFormatIndex : 0);
    ShowLength(PageEdit::Length);
    ShowLength(PageEdit::Feed);
    InvalidateControlRect(Control(IDC_PAGE_SIZE_FRAME));
}

void PageView::ShowCopies() const
{
    // dmCopies is a signed short. Through WORD, a count of 40000, stored as -25536, is shown as
    // 40000 and not as a negative number.
    WriteEdit(Control(IDC_PAGE_COPIES_EDIT), std::to_wstring(static_cast<WORD>(context_.DevMode.Public.dmCopies)));
}

DlgControl PageView::EditOf(PageEdit edit) const
{
    return Control(ControlsOf(edit).Edit);
}

void PageView::OfferRollControls() const
{
    for (const int id : kRollControls)
        Control(id).Offer(true);
    for (const int id : kReservedControls)
        Control(id).Offer(false);
}

// Each entry carries its table index, which ShowSize selects by and FindListedMedium can look up
// again. The group and category filter matches FindInCategory; IsLeftOut hides further media from
// the list only.
void PageView::FillMediaList() const
{
    const PrivateDevMode& settings = context_.DevMode.Private;
    const ComboBox list(page_, IDC_PAGE_MEDIA_LIST);
    list.Clear();
    for (const MediaTableEntry& entry : context_.Model.Group(settings.FirstMediaIndex)) {
        if (entry.TapeCategory == settings.TapeCategory && !IsLeftOut(entry.Record, settings))
            list.Add(std::wstring(MediaName(entry.Record, settings.Unit).substr(0, kMaxMediaNameLength)), entry.Index);
    }
}

void PageView::FillFormatList() const
{
    const ComboBox list(page_, IDC_PAGE_FORMAT_LIST);
    list.Clear();
    list.Add(context_.Text(IDS_NO_LABEL_FORMAT), 0);
    // Counts the skipped formats too, so that the number stays a position in the whole label
    // table: if the second of three is not listed, the third still gets 3, and ChooseLabelFormat
    // finds it at LabelTable[2].
    LPARAM number = 0;
    for (const LabelFormatRecord& format : context_.LabelTable) {
        ++number;
        if (format.IsListedIn(0))
            list.Add(AnsiToWide(FieldText(format.Name)), number);
    }
}

void PageView::ShowLength(PageEdit edit) const
{
    const LengthUnit unit = context_.DevMode.Private.Unit;
    const LengthControls ids = ControlsOf(edit);
    const auto [value, minimum, maximum] = LengthOfEdit(context_, edit);
    WriteEdit(Control(ids.Edit), FormatDisplayLength(value, unit));
    Control(ids.Unit).SetText(context_.Text(unit == LengthUnit::Inch ? IDS_PAGE_INCHES : IDS_PAGE_MILLIMETRES));
    Control(ids.Range).SetText(
        FormatResourceString(context_.ResourceModule.get(), IDS_PAGE_RANGE_FORMAT,
                             {FormatDisplayLength(minimum, unit), FormatDisplayLength(maximum, unit)}));

    // The two zeros are the page size and the tracking position. The mask does not name the page
    // size, so the scroll bar keeps its own.
    const SCROLLINFO position{sizeof position,
                              SIF_RANGE | SIF_POS,
                              static_cast<int>(minimum),
                              static_cast<int>(maximum),
                              0,
                              static_cast<int>(value),
                              0};
    SetScrollInfo(Control(ids.ScrollBar).Window(), SB_CTL, &position, TRUE);

    // Last, since setting a scroll bar's range can enable it. The labels stay readable.
    const bool adjustable = !IsContinuousMedia(context_.CurrentMedium().Record);
    for (const int id : {ids.Edit, ids.ScrollBar})
        Control(id).Enable(adjustable);
}

void PageView::WriteEdit(const DlgControl& edit, const std::wstring& text) const
{
    // Writing moves the caret, and the user may still be typing.
    if (edit.Text() == text)
        return;
    // Setting the text makes the edit send its change notification before SetText returns. The
    // flag is up for just that time, so that the notification can be told from the user's typing.
    context_.Page.OwnUpdate = true;
    edit.SetText(text);
    context_.Page.OwnUpdate = false;
    // Equal start and end select nothing and put the caret behind the last character.
    edit.Send(EM_SETSEL, text.size(), static_cast<LPARAM>(text.size()));
}
