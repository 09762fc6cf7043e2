// Ids of the texts of the document sheet and its page.
#pragma once

#define IDS_DOCUMENT_TAB 1010
#define IDS_DOCUMENT_SETTINGS 5102
#define IDS_ORIENTATION 2056
#define IDS_PORTRAIT 2057
#define IDS_LANDSCAPE 2058

#define IDS_ROLL_MEDIA_TIP 2054
#define IDS_SHEET_MEDIA_TIP 2055
// Takes the minimum and the maximum.
#define IDS_PAGE_RANGE_FORMAT 2102
#define IDS_PAGE_MILLIMETRES 2104
#define IDS_PAGE_INCHES 2105
#define IDS_NO_LABEL_FORMAT 2106
