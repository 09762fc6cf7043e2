// Ids of the user-interface module's own resources.
#pragma once

#define IDS_FORM_NOT_IN_TRAY 1

#define IDB_LOGO 101

// Sixteen pictures with consecutive ids. The bits of the offset, from the highest: cut, mirror, half cut, no cut at
// the end.
#define IDB_CUT_PREVIEW_FIRST 130

// The icons of the device sheet's items.
#define IDI_UTILITY 2
#define IDI_MONITOR_DISPLAY 3
#define IDI_SETTING_TOOL 6
#define IDI_STATUS_MONITOR 7
#define IDI_MEDIA_SIZE_PRIORITY 153
