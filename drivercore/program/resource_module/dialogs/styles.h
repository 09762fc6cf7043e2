// The window styles that the dialog templates share. Only for resource scripts.
#pragma once

#include <windows.h>
#include <commctrl.h>

#define DIALOG_FONT FONT 8, "MS Shell Dlg", 400, 0, 1

#define POPUP_STYLE DS_SHELLFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
#define SHEET_STYLE DS_SHELLFONT | DS_CONTROL | WS_CHILD
#define PAGE_STYLE DS_SHELLFONT | WS_CHILD | WS_DISABLED | WS_CAPTION

// The size of the main settings window's tab control inside its frame.
#define SHEET_WIDTH 256
#define SHEET_HEIGHT 246
#define DEFAULTS_BUTTON(id) PUSHBUTTON "Restore &Defaults", id, 177, 226, 72, 14, WS_GROUP | WS_TABSTOP

// Each of these is the class and the style of a CONTROL statement.
#define CHECK_BOX "Button", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP
#define FIRST_RADIO "Button", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP
#define NEXT_RADIO "Button", BS_AUTORADIOBUTTON
#define DROP_LIST "ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | WS_TABSTOP
#define SLIDER "msctls_trackbar32", TBS_HORZ | TBS_BOTTOM | WS_GROUP | WS_TABSTOP
#define RULE "Static", SS_ETCHEDHORZ
// Belongs to the edit before it, but leaves the text to the sheet, which knows about decimals.
#define SPIN "msctls_updown32", UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_HOTTRACK
// Text that the driver fills in, where an ampersand is just an ampersand.
#define VALUE_TEXT "Static", SS_LEFT | SS_NOPREFIX
// Marks where the dialog paints. An owner-drawn static paints nothing itself, so it cannot wipe the picture out.
// Pictures grow with the resolution and not with the font: leave a dialog unit of height for every 1.4 pixels.
#define PAINTED_AREA "Static", SS_OWNERDRAW

// A control that the driver addresses only to hide it.
#define RESERVED_CONTROL(id) CONTROL "", id, "Static", SS_LEFT | WS_DISABLED | NOT WS_VISIBLE, 0, 0, 0, 0

#define IDC_STATIC (-1)
