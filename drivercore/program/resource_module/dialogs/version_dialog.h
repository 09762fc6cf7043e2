// The version dialog behind the device sheet's About button. It closes with IDOK.
#pragma once

#define VERSION_DIALOG_TEMPLATE L"DLG_VERSION"

// The white band at the top, and the logo on it.
#define IDC_VERSION_HEADER 807
#define IDC_VERSION_LOGO 806

#define IDC_VERSION_MODEL 800
#define IDC_VERSION_NUMBER 801
#define IDC_VERSION_SYSTEM 803
#define IDC_VERSION_COPYRIGHT 804
#define IDC_VERSION_RIGHTS 805
