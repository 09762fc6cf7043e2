// The version dialog behind the device sheet's About button. It closes with IDOK.
#pragma once

#define VERSION_DIALOG_TEMPLATE L"DLG_VERSION"

// The white band at the top, and the logo on it.
#define IDC_VERSION_HEADER 807
#define IDC_VERSION_LOGO 806

// The other lines are those of the About page.
#define IDC_VERSION_SYSTEM 803
