/*
 * Starts a companion tool for each push button of the device sheet. The four callbacks differ only
 * in the tool, the message for a failed start and the style of its box; PressToolButton does the
 * work for all.
 */
#include "ui/device/tool_buttons.h"

#include "core/base/guard.h"
#include "resource_module/strings/device_sheet.h"
#include "ui/tools/companion_tools.h"

namespace {

LONG PressToolButton(const CPSUICBPARAM* call, CompanionTool tool, std::optional<UINT> failureMessage,
                     UINT extraStyle = 0) noexcept
{
    // An exception that left this noexcept function would end the process that shows the sheet, so
    // the work runs inside the guard.
    return Guarded(CPSUICB_ACTION_NONE, [=] {
        const PrinterContext* context = call ? PrinterContextOf(call->UserData) : nullptr;
        // Without a context nothing is started and nothing counts as failed, so no message
        // appears.
        const bool failed = context && LaunchCompanionTool(*context, call->hDlg, tool) != LaunchResult::Started;
        if (failed && failureMessage)
            MessageBoxW(nullptr, context->Text(*failureMessage).c_str(), nullptr, MB_ICONEXCLAMATION | extraStyle);
        return CPSUICB_ACTION_NONE;
    });
}

} // namespace

LONG APIENTRY LaunchUtility(PCPSUICBPARAM call)
{
    return PressToolButton(call, CompanionTool::Utility, IDS_UTILITY_FAILED, MB_TOPMOST);
}

LONG APIENTRY LaunchPaperSetting(PCPSUICBPARAM call)
{
    // Without a message id, a failed start stays silent.
    return PressToolButton(call, CompanionTool::DevicePaperSetting, std::nullopt);
}

LONG APIENTRY LaunchCommSetting(PCPSUICBPARAM call)
{
    return PressToolButton(call, CompanionTool::CommSetting, IDS_COMM_SETTING_FAILED);
}

LONG APIENTRY LaunchStatusMonitor(PCPSUICBPARAM call)
{
    return PressToolButton(call, CompanionTool::StatusMonitor, IDS_STATUS_MONITOR_FAILED);
}
