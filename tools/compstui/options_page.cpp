/*
 * Builds a dialog from an empty template and fills it with a label and an input for each option
 * item that has a type and is not hidden. WM_INITDIALOG leads to AddControls; after that OnCommand
 * turns a control's id back into its row and passes a new value to Select or a click to Push.
 * Values go straight into the caller's OPTITEMs, with no copy kept. A row's index in rows_ gives
 * both its control id and its place on the page.
 */
#include "tools/compstui/options_page.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int kNoId = -1;
constexpr int kAboutId = 100;
constexpr int kFirstRowId = 101;

// The layout, in dialog units.
constexpr int kPageWidth = 276;
constexpr int kMargin = 8;
constexpr int kLabelLeft = 24;
constexpr int kInputLeft = 124;
constexpr int kInputWidth = kPageWidth - kMargin - kInputLeft;
constexpr int kButtonWidth = 50;
constexpr int kInputHeight = 14;
constexpr int kTextHeight = 9;
constexpr int kTextOffset = 3;
constexpr int kRowHeight = 20;
constexpr int kFirstRowTop = 28;

constexpr int RowTop(std::size_t row)
{
    return kFirstRowTop + static_cast<int>(row) * kRowHeight;
}

// The second parameter of an up-down item holds its limits.
std::pair<LONG, LONG> LimitsOf(const OPTITEM& item)
{
    const OPTPARAM& limits = item.pOptType->pOptParam[1];
    // The casts bring back the sign of a 16-bit limit: 65531 is read as -5.
    return {static_cast<SHORT>(limits.IconID), static_cast<SHORT>(limits.lParam)};
}

} // namespace

// The page keeps a reference to the description and pointers to its items, so both must outlive
// it.
OptionsPage::OptionsPage(const Description& description) : Page({}, description->UserData), description_(description)
{
    for (OPTITEM& item : description.Items()) {
        // Items without a type get no row, which is why the other methods use pOptType unchecked.
        if (item.pOptType && !(item.Flags & OPTIF_HIDE))
            rows_.push_back(&item);
    }
    // Leaves room for the About button below the rows: with 3 rows it spans 96 to 110 and the page
    // ends at 116.
    const auto height = static_cast<short>(RowTop(rows_.size() + 1) + kMargin);
    template_ = {{DS_SETFONT | WS_CHILD | WS_CAPTION, 0, 0, 0, 0, kPageWidth, height}, 0, 0, 0, 8, L"MS Shell Dlg"};
    definition_.dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
    // The sheet reads the template from inside this object, so template_ must stay in place until
    // the page has been created.
    definition_.pResource = &template_.Dialog;
    definition_.pszTitle = L"Device Settings";
}

INT_PTR OptionsPage::OnMessage(UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        AddControls();
    else if (message == WM_COMMAND && filled_)
        OnCommand(LOWORD(wParam), HIWORD(wParam));
    else
        return FALSE;
    return TRUE;
}

void OptionsPage::OnCommand(int id, int notification)
{
    if (id == kAboutId)
        ShowAbout();
    // An id below the first row's, such as that of the About button, wraps round to a huge number,
    // so the one comparison rejects both ends.
    const auto row = static_cast<std::size_t>(id - kFirstRowId);
    if (row >= rows_.size())
        return;

    OPTITEM& item = *rows_[row];
    if (item.pOptType->Type == TVOT_PUSHBUTTON) {
        Push(item);
    } else if (item.pOptType->Type != TVOT_UDARROW) {
        if (notification == CBN_SELCHANGE)
            Select(item, ComboBox_GetCurSel(GetDlgItem(Window(), id)));
    } else if (notification == EN_CHANGE) {
        const auto [least, most] = LimitsOf(item);
        // The value is held within the limits at each keystroke, but the text is left alone: with
        // limits of 10 and 200, typing 3 stores 10 while the box shows 3. Leaving the box then
        // writes the stored value into it.
        Select(item, std::clamp<LONG>(GetDlgItemInt(Window(), id, nullptr, TRUE), least, most));
    } else if (notification == EN_KILLFOCUS && Edit_GetModify(GetDlgItem(Window(), id))) {
        SetDlgItemInt(Window(), id, item.Sel, TRUE);
    }
}

void OptionsPage::AddControls()
{
    constexpr int kFullWidth = kPageWidth - 2 * kMargin;
    AddControl(WC_STATICW, description_.Text(description_->pOptItemName), SS_NOPREFIX, kNoId,
               {kMargin, kMargin, kFullWidth, kTextHeight});
    AddControl(WC_STATICW, {}, SS_ETCHEDHORZ, kNoId, {kMargin, kFirstRowTop - kMargin, kFullWidth, 1});
    for (std::size_t row = 0; row < rows_.size(); ++row)
        AddRow(*rows_[row], kFirstRowId + static_cast<int>(row), RowTop(row));

    const DWORD disabled = description_->Flags & CPSUIF_ABOUT_CALLBACK ? 0 : WS_DISABLED;
    AddControl(WC_BUTTONW, L"A&bout...", WS_GROUP | WS_TABSTOP | disabled, kAboutId,
               {kPageWidth - kMargin - kButtonWidth, RowTop(rows_.size()) + kMargin, kButtonWidth, kInputHeight});
    // Setting an edit's text while the controls are made sends EN_CHANGE. OnMessage ignores
    // commands until this is set, so that filling the page does not count as a change.
    filled_ = true;
}

void OptionsPage::AddRow(const OPTITEM& item, int id, int top)
{
    const DWORD disabled = description_.MayUpdate() && !(item.Flags & OPTIF_DISABLED) ? 0 : WS_DISABLED;
    AddIcon(item.pOptType->pOptParam->IconID, top);
    AddControl(WC_STATICW, description_.Text(item.pName) + L':', disabled, kNoId,
               {kLabelLeft, top + kTextOffset, kInputLeft - kLabelLeft, kTextHeight});

    const DWORD style = WS_GROUP | WS_TABSTOP | disabled;
    if (item.pOptType->Type == TVOT_PUSHBUTTON)
        AddControl(WC_BUTTONW, L"Open...", style, id, {kInputLeft, top, kButtonWidth, kInputHeight});
    else if (item.pOptType->Type == TVOT_UDARROW)
        AddNumber(item, id, top, style);
    else
        AddChoice(item, id, top, style);
}

void OptionsPage::AddIcon(ULONG_PTR iconId, int top)
{
    const HANDLE icon = LoadImageW(description_->hInstCaller, MAKEINTRESOURCEW(iconId), IMAGE_ICON,
                                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0);
    if (!icon)
        return;
    // The icon was not loaded as a shared one and the static control does not destroy it, so the
    // page has to own it.
    icons_.emplace_back(static_cast<HICON>(icon));
    const HWND picture =
        AddControl(WC_STATICW, {}, SS_ICON | SS_CENTERIMAGE, kNoId, {kMargin, top, kInputHeight, kInputHeight});
    Static_SetIcon(picture, icons_.back().get());
}

void OptionsPage::AddNumber(const OPTITEM& item, int id, int top, DWORD style)
{
    const auto [least, most] = LimitsOf(item);
    const DWORD disabled = style & WS_DISABLED;
    const HWND edit = AddControl(WC_EDITW, {}, style | ES_NUMBER, id,
                                 {kInputLeft, top + 1, kButtonWidth, kInputHeight - 2}, WS_EX_CLIENTEDGE);
    // UDS_AUTOBUDDY takes the control created just before as the buddy, so no other may come
    // between the edit and this one.
    const HWND spin = AddControl(
        UPDOWN_CLASSW, {},
        UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | disabled, kNoId, {});
    SendMessageW(spin, UDM_SETRANGE32, least, most);
    SetWindowTextW(edit, std::to_wstring(item.Sel).c_str());

    constexpr int kUnitLeft = kButtonWidth + 4;
    const std::wstring unit = description_.Text(item.pOptType->pOptParam->pData) + L" (" + std::to_wstring(least) +
                              L" to " + std::to_wstring(most) + L')';
    AddControl(WC_STATICW, unit, disabled, kNoId,
               {kInputLeft + kUnitLeft, top + kTextOffset, kInputWidth - kUnitLeft, kTextHeight});
}

void OptionsPage::AddChoice(const OPTITEM& item, int id, int top, DWORD style)
{
    const HWND list =
        AddControl(WC_COMBOBOXW, {}, style | CBS_DROPDOWNLIST, id, {kInputLeft, top + 1, kInputWidth, 4 * kRowHeight});
    // Added unsorted, so that an entry's index in the list is the value of Sel.
    for (const OPTPARAM& state : std::span(item.pOptType->pOptParam, item.pOptType->Count))
        ComboBox_AddString(list, description_.Text(state.pData).c_str());
    ComboBox_SetCurSel(list, item.Sel);
}

HWND OptionsPage::AddControl(const wchar_t* type, const std::wstring& text, DWORD style, int id, Place place,
                             DWORD extendedStyle)
{
    // Width and height travel in right and bottom, as MapDialogRect scales each of the four
    // numbers on its own.
    RECT pixels{place.Left, place.Top, place.Width, place.Height};
    MapDialogRect(Window(), &pixels);
    const HWND control =
        CreateWindowExW(extendedStyle, type, text.c_str(), WS_CHILD | WS_VISIBLE | style, pixels.left, pixels.top,
                        pixels.right, pixels.bottom, Window(), reinterpret_cast<HMENU>(INT_PTR{id}), nullptr, nullptr);
    // A window made by CreateWindowExW does not take over the dialog's font.
    SetWindowFont(control, GetWindowFont(Window()), FALSE);
    return control;
}

void OptionsPage::Select(OPTITEM& item, LONG selection)
{
    // Also ends the round when OnCommand writes the stored number back and EN_CHANGE reports it
    // again.
    if (selection == item.Sel)
        return;
    CPSUICBPARAM parameter = description_.CallbackParameter(CPSUICB_REASON_SEL_CHANGED, Window(), &item);
    parameter.OldSel = std::exchange(item.Sel, selection);
    item.Flags |= OPTIF_CHANGEONCE;
    if (item.Flags & OPTIF_CALLBACK)
        description_.CallBack(parameter);
    PropSheet_Changed(GetParent(Window()), Window());
}

void OptionsPage::Push(OPTITEM& item)
{
    CPSUICBPARAM parameter = description_.CallbackParameter(CPSUICB_REASON_PUSHBUTTON, Window(), &item);
    // FaultOfType admits only push buttons of the callback type, whose pData is the function
    // itself.
    if (const auto callback = reinterpret_cast<_CPSUICALLBACK>(item.pOptType->pOptParam->pData))
        callback(&parameter);
}

void OptionsPage::ShowAbout()
{
    CPSUICBPARAM parameter = description_.CallbackParameter(CPSUICB_REASON_ABOUT, Window());
    description_.CallBack(parameter);
}
