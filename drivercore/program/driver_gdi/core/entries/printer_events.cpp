// The spooler's entries that keep a printer's stored settings current.
#include "core/base/guard.h"
#include "core/entries/module_entry.h"
#include "core/spooler/registry_settings.h"
#include "platform/printer_interface.h"

namespace {

using RevertFunction = HANDLE WINAPI();
using ImpersonateFunction = BOOL WINAPI(HANDLE token);

UniqueModule LoadSpoolerLibrary()
{
    wchar_t directory[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryW(directory, std::size(directory));
    if (length == 0 || length >= std::size(directory))
        return nullptr;
    return UniqueModule(LoadLibraryW((std::wstring(directory) + L"\\spoolss.dll").c_str()));
}

// The registry is read and written under the spooler's own identity, not its client's.
bool RefreshCache(wchar_t* printerName)
{
    const UniqueModule spooler = LoadSpoolerLibrary();
    if (!spooler)
        return false;
    auto* revert = FindExport<RevertFunction>(spooler.get(), "RevertToPrinterSelf");
    auto* impersonate = FindExport<ImpersonateFunction>(spooler.get(), "ImpersonatePrinterClient");
    if (!revert || !impersonate)
        return false;

    const std::unique_ptr<void, ImpersonateFunction*> clientToken(revert(), impersonate);
    if (const UniquePrinter printer = OpenPrinterByName(printerName))
        MigrateRegistrySettings(SpoolerPrinter(printer.get()));
    return true;
}

} // namespace

BOOL WINAPI DrvPrinterEvent(LPWSTR printerName, INT event, DWORD, LPARAM)
{
    return Guarded(false, [&] {
        if (event == PRINTER_EVENT_CACHE_REFRESH)
            return RefreshCache(printerName);
        if (event == PRINTER_EVENT_INITIALIZE) {
            if (const UniquePrinter printer = OpenPrinterByName(printerName, PRINTER_ALL_ACCESS))
                UpgradePrinterData(SpoolerPrinter(printer.get()));
        }
        return true;
    });
}

BOOL WINAPI DrvUpgradePrinter(DWORD level, LPBYTE upgradeInfo)
{
    return Guarded(false, [&] {
        const auto* info = level == 1 ? reinterpret_cast<const DRIVER_UPGRADE_INFO_1*>(upgradeInfo) : nullptr;
        const UniquePrinter printer = info ? OpenPrinterByName(info->pPrinterName, PRINTER_ALL_ACCESS) : nullptr;
        if (!printer) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return false;
        }
        const UpgradeLock lock;
        UpgradePrinterData(SpoolerPrinter(printer.get()));
        return true;
    });
}
