// What the sheets of the main settings window have in common. Their controls write straight into the working device
// mode.
#pragma once

#include "ui/controls/dialog_procedure.h"
#include "ui/controls/dlg_control.h"
#include "ui/main_window/main_dialog_state.h"

class Sheet {
public:
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    // The sheet's window, still hidden; null when it cannot be created.
    HWND Create(HWND tabControl);

    // The body of every sheet's dialog procedure.
    static INT_PTR Dispatch(const DialogMessage& message);

protected:
    Sheet(MainDialogState& state, const wchar_t* templateName, DLGPROC procedure)
        : state_(state), templateName_(templateName), procedure_(procedure)
    {
    }
    ~Sheet() = default;

    virtual void Init() = 0;
    // False for a control that is none of the sheet's business.
    virtual bool OnCommand(int id, int notification) = 0;
    // Every message but WM_COMMAND, WM_HELP and WM_CONTEXTMENU. WM_INITDIALOG comes once Init has run, for the answer.
    virtual bool OnMessage(const DialogMessage& message) = 0;
    // Whether WM_HELP and WM_CONTEXTMENU end at the sheet; otherwise they go on to the main settings window.
    virtual bool TakesHelpRequests() const { return true; }

    HWND Window() const { return window_; }
    DlgControl Control(int id) const { return {window_, id}; }

    // The check box of an option; it has no window when the model lacks the option.
    DlgControl OptionBox(Feature feature) const;
    // Hides the sheet's block of option check boxes, for OfferOption to bring back those that the model has.
    void HideOptionBoxes(int firstId, int lastId) const;
    void OfferOption(Feature feature, UINT textId) const;

    MainDialogState& state_;

private:
    INT_PTR Answer(const DialogMessage& message);

    const wchar_t* templateName_;
    DLGPROC procedure_;
    HWND window_ = nullptr;
};
