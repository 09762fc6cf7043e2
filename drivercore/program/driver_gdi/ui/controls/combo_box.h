// A drop-down list whose items carry a number. Positions count from 0, and CB_ERR stands for none.
#pragma once

#include "ui/controls/dlg_control.h"

class ComboBox : public DlgControl {
public:
    using DlgControl::DlgControl;

    void Clear() const { Send(CB_RESETCONTENT); }
    // A text that the list cannot take is left out.
    void Add(const std::wstring& text, LPARAM data) const;

    int Selection() const { return static_cast<int>(Send(CB_GETCURSEL)); }
    void Select(int position) const { Send(CB_SETCURSEL, position); }
    // Selects the first item when none has the data.
    void SelectByData(LPARAM data) const;

    // CB_ERR and an empty text without a selection.
    LPARAM SelectedData() const { return Send(CB_GETITEMDATA, Selection()); }
    std::wstring SelectedText() const;
};

int FindComboItemByData(const ComboBox& combo, LPARAM data);
