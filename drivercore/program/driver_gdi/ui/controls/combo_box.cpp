#include "ui/controls/combo_box.h"

#include <algorithm>

void ComboBox::Add(const std::wstring& text, LPARAM data) const
{
    const LRESULT position = Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (position >= 0)
        Send(CB_SETITEMDATA, position, data);
}

void ComboBox::SelectByData(LPARAM data) const
{
    Select(std::max(FindComboItemByData(*this, data), 0));
}

std::wstring ComboBox::SelectedText() const
{
    const LRESULT length = Send(CB_GETLBTEXTLEN, Selection());
    if (length <= 0)
        return {};
    std::wstring text(length, L'\0');
    Send(CB_GETLBTEXT, Selection(), reinterpret_cast<LPARAM>(text.data()));
    return text;
}

int FindComboItemByData(const ComboBox& combo, LPARAM data)
{
    const LRESULT count = combo.Send(CB_GETCOUNT);
    for (int position = 0; position < count; ++position) {
        if (combo.Send(CB_GETITEMDATA, position) == data)
            return position;
    }
    return CB_ERR;
}
