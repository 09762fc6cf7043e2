// An edit with an up-down control that takes nothing but a short number: any other typing is undone at once.
#pragma once

#include "ui/controls/dlg_control.h"

#include <cstdint>

class NumberEdit : public DlgControl {
public:
    struct Rules {
        int EditId;
        int SpinId;
        std::size_t MaxCharacters;
        bool AllowsSeparator;
        int SpinMin;
        int SpinMax;
    };

    explicit NumberEdit(const Rules& rules) : rules_(rules) {}

    void Attach(HWND parent);

    // For EN_CHANGE: the new text, or nothing when it was refused and the last accepted one put back.
    std::optional<std::wstring> AcceptChange();

    // What stands before a separator.
    int WholeNumber() const;
    // Shows the number, held within the up-down control's range.
    void SetWithinRange(int number) const;

    void EnableWithSpin(bool enabled) const;
    void OfferWithSpin(bool offered) const;

private:
    void RefreshEditKeepCaret() const;

    Rules rules_;
    DlgControl spin_;
    std::wstring acceptedText_;
};
