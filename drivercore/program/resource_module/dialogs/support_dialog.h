// The support dialog, opened from the printer-information panel. It closes with IDOK.
#pragma once

#define SUPPORT_DIALOG_TEMPLATE L"SUPPORT_DLG"

// The white band at the top, and the picture and the three texts that stand on it.
#define IDC_SUPPORT_HEADER 1086
#define IDC_SUPPORT_PICTURE 1090
#define IDC_SUPPORT_PRODUCT 1087
#define IDC_SUPPORT_VERSION 1088
#define IDC_SUPPORT_DATE 1089

#define IDC_SUPPORT_COPYRIGHT 1100
#define IDC_SUPPORT_LINK 1085
