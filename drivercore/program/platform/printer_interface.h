// The printer-interface structures and constants that MinGW's headers lack, laid out as on Windows.
#pragma once

#include <windows.h>
#include <prsht.h>
#include <winddiui.h>
#include <winspool.h>

#include <cstddef>

struct DOCUMENTPROPERTYHEADER {
    WORD cbSize;
    WORD Reserved;
    HANDLE hPrinter;
    LPWSTR pszPrinterName;
    PDEVMODEW pdmIn;
    PDEVMODEW pdmOut;
    DWORD cbOut;
    DWORD fMode;
};
// Two WORDs and 4 bytes of padding, four pointers of 8 bytes and two DWORDs make 48. The sizes
// checked in this file hold for 64-bit builds only.
static_assert(sizeof(DOCUMENTPROPERTYHEADER) == 48);
static_assert(offsetof(DOCUMENTPROPERTYHEADER, fMode) == 44);

struct DEVICEPROPERTYHEADER {
    WORD cbSize;
    WORD Flags;
    HANDLE hPrinter;
    LPWSTR pszPrinterName;
};
static_assert(sizeof(DEVICEPROPERTYHEADER) == 24);

struct DEVQUERYPRINT_INFO {
    WORD cbSize;
    WORD Level;
    HANDLE hPrinter;
    DEVMODEW* pDevMode;
    LPWSTR pszErrorStr;
    DWORD cchErrorStr;
    DWORD cchNeeded;
};
// The two WORDs are padded to 8 bytes before the handle; three pointers follow the padding and the
// two counts fill the last 8.
static_assert(sizeof(DEVQUERYPRINT_INFO) == 40);

// Has no size field, so the level passed to DrvUpgradePrinter is what tells the layout.
struct DRIVER_UPGRADE_INFO_1 {
    LPWSTR pPrinterName;
    LPWSTR pOldDriverDirectory;
};

// MinGW's page description ends one field early.
struct PROPSHEETPAGEW_V4 : PROPSHEETPAGEW {
    // Comes directly behind the base's 96 bytes, which end without padding, and so brings the
    // structure to 104.
    HBITMAP hbmHeader;
};
static_assert(sizeof(PROPSHEETPAGEW_V4) == 104);

// DOCUMENTPROPERTYHEADER::fMode
inline constexpr DWORD DM_ADVANCED = 0x10;
// Each mode is a bit of its own, so test with a mask and not for equality.
inline constexpr DWORD DM_NOPERMISSION = 0x20;
inline constexpr DWORD DM_USER_DEFAULT = 0x40;

// DEVICEPROPERTYHEADER::Flags
inline constexpr WORD DPS_NOPERMISSION = 0x1;

// The modes of DrvConvertDevMode
inline constexpr DWORD CDM_CONVERT = 0x1;
inline constexpr DWORD CDM_CONVERT351 = 0x2;
inline constexpr DWORD CDM_DRIVER_DEFAULT = 0x4;

extern "C" {
// C linkage keeps the names of these functions undecorated, so that they can be found in a DLL by
// their plain names. Parameters changed here alone would not be noticed by the linker, because
// such a name carries no types.
BOOL WINAPI DevQueryPrintEx(DEVQUERYPRINT_INFO* query);
LONG WINAPI DrvAdvancedDocumentProperties(HWND owner, HANDLE printer, LPWSTR deviceName, PDEVMODEW output,
                                          PDEVMODEW input);
BOOL WINAPI DrvConvertDevMode(LPWSTR printerName, PDEVMODEW source, PDEVMODEW target, PLONG size, DWORD mode);
DWORD WINAPI DrvDeviceCapabilities(HANDLE printer, PWSTR deviceName, WORD capability, PVOID output, PDEVMODEW devMode);
LONG WINAPI DrvDevicePropertySheets(PPROPSHEETUI_INFO info, LPARAM parameter);
LONG WINAPI DrvDocumentProperties(HWND owner, HANDLE printer, LPWSTR deviceName, PDEVMODEW output, PDEVMODEW input,
                                  DWORD mode);
LONG WINAPI DrvDocumentPropertySheets(PPROPSHEETUI_INFO info, LPARAM parameter);
BOOL WINAPI DrvUpgradePrinter(DWORD level, LPBYTE upgradeInfo);
}
