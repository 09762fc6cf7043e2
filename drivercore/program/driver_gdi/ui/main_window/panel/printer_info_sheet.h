// The printer-information panel on the left of the main settings window, which sums up the current settings.
#pragma once

#include "ui/controls/dialog_procedure.h"
#include "ui/controls/dlg_control.h"
#include "ui/main_window/main_dialog_state.h"
#include "ui/main_window/panel/label_layout.h"

class PrinterInfoSheet {
public:
    explicit PrinterInfoSheet(MainDialogState& state) : state_(state) {}

    HWND Create(HWND mainWindow);

    INT_PTR OnMessage(const DialogMessage& message);

private:
    void Init(HWND window);
    void Refresh();
    void PlaceDimensionTexts() const;
    void OnPaint() const;
    void PrepareText(HDC dc, int controlId) const;
    bool IsInEffect(int controlId) const;
    void OnSupportButton() const;

    LabelLayout CurrentLayout() const;
    DlgControl Control(int id) const { return {window_, id}; }

    MainDialogState& state_;
    HWND window_ = nullptr;
};
