// The printer-information panel on the left of the main settings window.
#pragma once

#define PRINTER_INFO_SHEET_TEMPLATE L"PRNINF_SHEET"

#define IDC_PANEL_MEDIA 1051
// Encloses the label picture and every place that its three dimension texts can take.
#define IDC_PANEL_LAYOUT_AREA 1082
#define IDC_PANEL_LAYOUT_PICTURE 1049
#define IDC_PANEL_LENGTH 1046
#define IDC_PANEL_FEED 1047
#define IDC_PANEL_WIDTH 1048
#define IDC_PANEL_CUT_PICTURE 1052

#define IDC_PANEL_COPIES 1056
#define IDC_PANEL_HALFTONE 1059
#define IDC_PANEL_BRIGHTNESS 1060
#define IDC_PANEL_CONTRAST 1061
#define IDC_PANEL_CUT_REAR_BLANK 1050
#define IDC_PANEL_DISTRIBUTED_PRINTING 1062
#define IDC_PANEL_PEELER 1107
#define IDC_PANEL_SUPPORT 1079

// Only ever hidden.
#define IDC_PANEL_RESERVED_1 1057
#define IDC_PANEL_RESERVED_2 1058
#define IDC_PANEL_RESERVED_3 1103
