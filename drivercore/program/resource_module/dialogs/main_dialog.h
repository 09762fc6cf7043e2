// The main settings window. Its other two buttons are IDOK and IDCANCEL.
#pragma once

#define MAIN_DIALOG_TEMPLATE L"MAIN_DLG"

#define IDC_MAIN_BANNER 1083
#define IDC_MAIN_TABS 1019
#define IDC_MAIN_BADGE 1084
#define IDC_MAIN_APPLY 3
// Never shown: it marks the rightmost place in the row of buttons.
#define IDC_MAIN_SPARE_BUTTON 4
