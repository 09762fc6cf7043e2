// A slider for the brightness or the contrast.
#pragma once

#include "ui/controls/dlg_control.h"

class TrackBar : public DlgControl {
public:
    // Attaches the slider and gives it its range, its tick marks and its page size.
    void Init(int id, HWND parent);

    int ReadPos() const;
    // The slider keeps the position within its range.
    void SetPos(int position) const;
};
