// The main settings window's tabs. Only the sheet of the selected one is visible and enabled.
#pragma once

#include "ui/controls/dlg_control.h"

#include <vector>

class SheetTabControl {
public:
    void Init(int id, HWND mainWindow);

    // The parent of the sheets.
    HWND Window() const { return tabs_.Window(); }

    // Adds a tab for the sheet; it stays empty when the sheet could not be created. The last control in the sheet's tab
    // order is its defaults button.
    void PlaceSheet(std::wstring title, HWND sheet, int defaultsButtonId);

    int Selection() const;
    HWND SelectedSheet() const;

    // Shows the sheet and gives its first control the focus.
    void SelectSheet(int index) const;
    // Goes round at both ends.
    void SelectNeighbour(bool backwards) const;

private:
    struct Sheet {
        HWND Window;
        int DefaultsButtonId;
    };

    DlgControl tabs_;
    RECT displayArea_{};
    std::vector<Sheet> sheets_;
};
