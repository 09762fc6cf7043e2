// The spooler's entry for converting device modes and for fetching the driver's default one.
#include "core/base/guard.h"
#include "core/devmode/conversion.h"
#include "core/devmode/default_dev_mode.h"
#include "platform/printer_interface.h"

namespace {

bool FailWith(DWORD error)
{
    SetLastError(error);
    return false;
}

bool Convert(const DEVMODEW* source, DEVMODEW* target, LONG& size)
{
    // The target's own size fields must lie within the buffer before they can be read.
    const auto needed = size >= LONG{offsetof(DEVMODEW, dmFields)} ? ReadDevModeSize(target) : std::nullopt;
    if (!needed || size < *needed || ConvertDevMode(source, target) <= 0)
        return FailWith(ERROR_INVALID_PARAMETER);
    size = *needed;
    return true;
}

bool FetchDefault(wchar_t* printerName, DEVMODEW* target)
{
    const UniquePrinter handle = OpenPrinterByName(printerName);
    if (!handle)
        return false;
    const SpoolerPrinter printer(handle.get());
    const auto model = CreateModelContext(printer);
    return model && CopyDevMode(BuildDefaultDevMode(*model, printer), nullptr, target);
}

} // namespace

BOOL WINAPI DrvConvertDevMode(LPWSTR printerName, PDEVMODEW source, PDEVMODEW target, PLONG size, DWORD mode)
{
    return Guarded(false, [&] {
        if (!size)
            return FailWith(ERROR_INVALID_PARAMETER);
        if (mode == CDM_CONVERT)
            return Convert(source, target, *size);
        if (mode != CDM_CONVERT351 && mode != CDM_DRIVER_DEFAULT)
            return false;

        const bool fits = target && *size >= LONG{sizeof(DriverDevMode)};
        *size = sizeof(DriverDevMode);
        if (!fits)
            return FailWith(ERROR_INSUFFICIENT_BUFFER);
        return mode == CDM_DRIVER_DEFAULT && FetchDefault(printerName, target);
    });
}
