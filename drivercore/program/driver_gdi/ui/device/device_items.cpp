/*
 * Builds the rows of the device sheet from the printer context and copies the user's choices back
 * into it. DeviceItems asks the model's capabilities and the installation which rows to offer and
 * fills them through ItemList. SettingOf ties a row's user data to a field of the context: Add
 * uses it to show the present value and TakeSelections to store the new one, so both directions
 * agree. The settings must have been loaded into the context before DeviceItems runs.
 */
#include "ui/device/device_items.h"

#include "core/base/strings.h"
#include "resource_module/strings/common.h"
#include "resource_module/strings/device_sheet.h"
#include "resources/module_ids.h"
#include "ui/device/device_settings.h"
#include "ui/device/tool_buttons.h"

namespace {

// An item's user data.
enum ItemId : ULONG_PTR {
    kStatusTimeOutItem = 26,
    kPrintTimeOutItem = 27,
    kUtilityItem = 28,
    kMonitorDisplayItem = 42,
    kPaperSettingItem = 43,
    kSetMediaItem = 44,
    kStatusMonitorItem = 45,
    kCommSettingItem = 46,
};

struct SecondsRange {
    WORD Least;
    WORD Most;
};

constexpr SecondsRange kStatusTimeOutRange{1, 100};
constexpr SecondsRange kPrintTimeOutRange{60, 300};

// Null for a button.
DWORD* SettingOf(PrinterContext& context, ULONG_PTR item)
{
    // A new row that holds a value needs a case here. Without one it would show 0, and
    // TakeSelections would drop what the user chose.
    switch (item) {
    case kStatusTimeOutItem:
        return &context.StatusTimeOut;
    case kPrintTimeOutItem:
        return &context.PrintTimeOut;
    case kMonitorDisplayItem:
        return &context.MonitorDisplay;
    case kSetMediaItem:
        return &context.SetMedia;
    default:
        return nullptr;
    }
}

class ItemList {
public:
    explicit ItemList(PrinterContext& context) : context_(context) {}

    void AddTimeOut(ItemId id, UINT name, SecondsRange range)
    {
        // The selection of such a row is the number itself, not an index: 5 means five seconds.
        // The second parameter carries the limits where a button has its icon and the number after
        // it, so the status time-out gets 1 and 100.
        Add(id, name, TVOT_UDARROW).Parameters = {{SheetText(context_, IDS_SECONDS)},
                                                  {nullptr, range.Least, range.Most}};
    }

    void AddButton(ItemId id, UINT name, _CPSUICALLBACK launcher, WORD icon, bool enabled = true)
    {
        OptionItem& item = Add(id, name, TVOT_PUSHBUTTON);
        // The data pointer holds the address of the launcher instead of a text. The callback style
        // is what tells the library to call it.
        item.Parameters = {{reinterpret_cast<wchar_t*>(launcher), icon, 0, PUSHBUTTON_TYPE_CALLBACK}};
        if (!enabled)
            item.Flags |= OPTIF_DISABLED;
    }

    // The strings of the states follow that of the name.
    void AddChoice(ItemId id, UINT name, BYTE type, WORD icon)
    {
        OptionItem& item = Add(id, name, type);
        // Selections count from 0 but the strings from name + 1, so selection 2 of a three-state
        // row shows string name + 3. The ids of a name and its states must stay consecutive.
        for (UINT state = 1; state <= (type == TVOT_3STATES ? 3U : 2U); ++state)
            item.Parameters.push_back({SheetText(context_, name + state), icon});
    }

    std::vector<OptionItem> Take() { return std::move(items_); }

private:
    // The reference points into the vector and holds only until the next row is added, so callers
    // finish a row before they start another.
    OptionItem& Add(ItemId id, UINT name, BYTE type)
    {
        const DWORD* setting = SettingOf(context_, id);
        return items_.emplace_back(OptionItem{.Name = SheetText(context_, name),
                                              .UserData = id,
                                              .Selection = setting ? static_cast<LONG>(*setting) : 0,
                                              .Type = type});
    }

    PrinterContext& context_;
    std::vector<OptionItem> items_;
};

bool IsOnUsbPort(const SpoolerPrinter& printer)
{
    const auto& info = printer.PortInfo();
    // Without port information or a port name the answer is no, and the button appears disabled.
    // "usb001" counts as well as "USB001".
    return info && info->pPortName && StartsWithIgnoringCase(info->pPortName, L"USB");
}

} // namespace

std::vector<OptionItem> DeviceItems(PrinterContext& context)
{
    const ModelCapabilities& model = context.ModelCapabilities;
    const bool hasMonitor = model.IsSupported(Feature::StatusMonitor);

    ItemList items(context);
    items.AddTimeOut(kStatusTimeOutItem, IDS_STATUS_TIME_OUT, kStatusTimeOutRange);
    items.AddTimeOut(kPrintTimeOutItem, IDS_PRINT_TIME_OUT, kPrintTimeOutRange);
    if (model.IsSupported(Feature::Utility))
        items.AddButton(kUtilityItem, IDS_UTILITY, LaunchUtility, IDI_UTILITY);
    if (OffersCustomLabels(context))
        items.AddButton(kPaperSettingItem, IDS_PAPER_SETTING, LaunchPaperSetting, IDI_SETTING_TOOL);
    if (model.IsSupported(Feature::CommSettingTool))
        items.AddButton(kCommSettingItem, IDS_COMM_SETTING, LaunchCommSetting, IDI_SETTING_TOOL,
                        IsOnUsbPort(context.Printer));
    if (hasMonitor)
        items.AddButton(kStatusMonitorItem, IDS_STATUS_MONITOR, LaunchStatusMonitor, IDI_STATUS_MONITOR);
    // This row does not depend on the status monitor; only its name does. Both names need three
    // state strings after them.
    items.AddChoice(kMonitorDisplayItem, hasMonitor ? IDS_MONITOR_DISPLAY : IDS_STATUS_DISPLAY, TVOT_3STATES,
                    IDI_MONITOR_DISPLAY);
    items.AddChoice(kSetMediaItem, IDS_MEDIA_SIZE_PRIORITY, TVOT_2STATES, IDI_MEDIA_SIZE_PRIORITY);
    return items.Take();
}

void TakeSelections(PrinterContext& context, std::span<const OPTITEM> items)
{
    for (const OPTITEM& item : items) {
        if (DWORD* setting = SettingOf(context, item.UserData))
            *setting = item.Sel;
    }
}
