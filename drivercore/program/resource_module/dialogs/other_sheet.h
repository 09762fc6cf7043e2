// The other sheet: the display unit, the 4-inch adjustment and the start of printing.
#pragma once

#define OTHER_SHEET_TEMPLATE L"OTHER_SHEET"

#define IDC_OTHER_MILLIMETRES 1052
#define IDC_OTHER_INCHES 1053

// The option check boxes have consecutive ids; the 4-inch adjustment takes one of them.
#define IDC_OTHER_OPTION_FIRST 2100
#define IDC_OTHER_OPTION_2 2101
#define IDC_OTHER_OPTION_3 2102
#define IDC_OTHER_OPTION_4 2103
#define IDC_OTHER_OPTION_5 2104
#define IDC_OTHER_OPTION_LAST 2105
#define IDC_OTHER_ADJUST_4_INCH_HINT 1159

#define IDC_OTHER_START_FRAME 1092
#define IDC_OTHER_START_AT_ONCE 1091
// After a whole page or, on some models, after a wait.
#define IDC_OTHER_START_LATER 1094

#define IDC_OTHER_DEFAULTS 1099
