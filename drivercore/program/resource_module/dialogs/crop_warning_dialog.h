// The warning that comes with choosing shipping labels for crop printing.
#pragma once

#define CROP_WARNING_DIALOG_TEMPLATE L"CROP_WARNING_DIALOG"

#define IDC_CROP_WARNING_TEXT 7
#define IDC_CROP_WARNING_SUPPRESS 1162
#define IDC_CROP_WARNING_OK 6
