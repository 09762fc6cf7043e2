/*
 * Moves the device sheet's settings between the printer data, the driver's registry key and the
 * context. Loading prefers the printer's own data and falls back on the driver's key and then on
 * fixed defaults; storing writes to the printer data alone. The key is found by the context's
 * model name, which must be set before loading or asking for custom labels.
 */
#include "ui/device/device_settings.h"

#include "core/base/bytes.h"
#include "core/spooler/registry_settings.h"

namespace {

constexpr DWORD kDefaultStatusTimeOutSeconds = 5;
constexpr DWORD kDefaultPrintTimeOutSeconds = 120;
constexpr DWORD kLastMonitorDisplay = 2;

UniqueKey OpenDriverKey(const PrinterContext& context)
{
    return OpenMachineKey(BuildDriverKeyPath(context.ModelName));
}

// The given default without the key or the value, as the installer would have preset it.
DWORD ReadPreset(const UniqueKey& key, const wchar_t* name, DWORD byDefault = 0)
{
    if (!key)
        return byDefault;
    const auto value = ReadRegistryValue(key.get(), name);
    // A shorter value is accepted, but one of more than four bytes counts as absent and gives the
    // default.
    return value && value->Bytes.size() <= sizeof(DWORD) ? FromBytes<DWORD>(value->Bytes) : byDefault;
}

} // namespace

void LoadDeviceSettings(PrinterContext& context)
{
    const HANDLE printer = context.Printer.Handle();
    const UniqueKey key = OpenDriverKey(context);
    // With neither a value of the printer nor a preset, the status time-out becomes 5 and the
    // print time-out 120.
    const auto read = [&](const wchar_t* name, DWORD byDefault) {
        const auto own = ReadPrinterDataNumber(printer, name);
        return own ? *own : ReadPreset(key, name, byDefault);
    };
    context.StatusTimeOut = read(kStatusTimeOutValue, kDefaultStatusTimeOutSeconds);
    context.PrintTimeOut = read(kPrintTimeOutValue, kDefaultPrintTimeOutSeconds);
    // Presets are copied into the printer data unchecked, so a state that does not exist may come from either.
    const DWORD monitorDisplay = read(kMonitorDisplayValue, 0);
    // The sheet has states 0 to 2 for this setting, so a stored 3 becomes 0.
    context.MonitorDisplay = monitorDisplay <= kLastMonitorDisplay ? monitorDisplay : 0;
    // The driver's key is not consulted for this setting; an absent value is 0.
    context.SetMedia = ReadPrinterDataDword(printer, kSetMediaValue).value_or(0);
}

void StoreDeviceSettings(const PrinterContext& context)
{
    const HANDLE printer = context.Printer.Handle();
    WritePrinterDataDword(printer, kStatusTimeOutValue, context.StatusTimeOut);
    WritePrinterDataDword(printer, kPrintTimeOutValue, context.PrintTimeOut);
    WritePrinterDataDword(printer, kMonitorDisplayValue, context.MonitorDisplay);
    WritePrinterDataDword(printer, kSetMediaValue, context.SetMedia);
}

bool OffersCustomLabels(const PrinterContext& context)
{
    return ReadPreset(OpenDriverKey(context), kCustomLabelValue) == 1;
}
