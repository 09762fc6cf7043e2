// The About page, which some models show in place of the device settings.
#pragma once

#define ABOUT_PAGE_TEMPLATE L"DLG_ABOUT"

#define IDC_ABOUT_MODEL 800
#define IDC_ABOUT_VERSION 801
#define IDC_ABOUT_COPYRIGHT 804
#define IDC_ABOUT_RIGHTS 805
