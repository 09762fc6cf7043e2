/*
 * Connects a dialog window with its sheet object: Create passes the object along, and Dispatch
 * routes the messages to Answer, which calls the overrides of the derived sheet.
 */
#include "ui/sheets/sheet.h"

HWND Sheet::Create(HWND tabControl)
{
    return state_.CreateChildDialog(templateName_, tabControl, procedure_, this);
}

DlgControl Sheet::OptionBox(Feature feature) const
{
    const int id = state_.Context.OptionControlMap.ControlIdOfFeature(feature);
    // An id of 0 marks an option that the model lacks.
    return id != 0 ? Control(id) : DlgControl();
}

void Sheet::HideOptionBoxes(int firstId, int lastId) const
{
    for (int id = firstId; id <= lastId; ++id)
        Control(id).Offer(false);
}

void Sheet::OfferOption(Feature feature, UINT textId) const
{
    const DlgControl box = OptionBox(feature);
    box.SetText(state_.Text(textId));
    box.Offer(true);
}

INT_PTR Sheet::Dispatch(const DialogMessage& message)
{
    return DispatchDialogMessage<Sheet>(message, &Sheet::Answer);
}

INT_PTR Sheet::Answer(const DialogMessage& message)
{
    switch (message.Id) {
    case WM_INITDIALOG:
        // Has to be set before Init runs, since Control and Window rely on it.
        window_ = message.Window;
        Init();
        // A sheet is still hidden, so the dialog manager gives it no focus whatever it answers.
        return OnMessage(message);
    case WM_COMMAND:
        if (!OnCommand(message.ControlId(), message.NotificationCode()))
            return FALSE;
        // A handled command may have changed the device mode, so Apply is brought up to date here
        // for all sheets.
        state_.UpdateApplyButton();
        return TRUE;
    case WM_HELP:
    case WM_CONTEXTMENU:
        return TakesHelpRequests();
    default:
        return OnMessage(message);
    }
}
