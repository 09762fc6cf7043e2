#include "ui/controls/number_edit.h"

#include "core/base/decimal_text.h"

#include <commctrl.h>

#include <algorithm>

void NumberEdit::Attach(HWND parent)
{
    DlgControl::Attach(rules_.EditId, parent);
    spin_.Attach(rules_.SpinId, parent);
    spin_.Send(UDM_SETRANGE, 0, MAKELPARAM(rules_.SpinMax, rules_.SpinMin));
}

std::optional<std::wstring> NumberEdit::AcceptChange()
{
    const std::wstring text = Text();
    if (text.size() > rules_.MaxCharacters || !IsDecimalText(text.c_str(), rules_.AllowsSeparator)) {
        RefreshEditKeepCaret();
        return std::nullopt;
    }
    acceptedText_ = text;
    return text;
}

int NumberEdit::WholeNumber() const
{
    return _wtoi(Text().c_str());
}

void NumberEdit::SetWithinRange(int number) const
{
    SetText(std::to_wstring(std::clamp(number, rules_.SpinMin, rules_.SpinMax)));
}

void NumberEdit::EnableWithSpin(bool enabled) const
{
    Enable(enabled);
    spin_.Enable(enabled);
}

void NumberEdit::OfferWithSpin(bool offered) const
{
    Offer(offered);
    spin_.Offer(offered);
}

void NumberEdit::RefreshEditKeepCaret() const
{
    const int caret = LOWORD(Send(EM_GETSEL)) - 1;
    // A copy, since the change that this raises accepts the text again.
    SetText(std::wstring(acceptedText_));
    Send(EM_SETSEL, caret, caret);
}
