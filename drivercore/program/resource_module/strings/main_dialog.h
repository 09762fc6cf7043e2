// Ids of the main settings window's tab names and warnings.
#pragma once

#define IDS_TAB_BASIC 4025
#define IDS_TAB_ADVANCED 4026
#define IDS_TAB_OTHER 4027
#define IDS_TAB_CROP_PRINT 4061

// Questions about a medium of free length: Yes keeps the window open.
#define IDS_SHORT_CUT_QUESTION_MM 5119
#define IDS_SHORT_CUT_QUESTION_INCH 5120
#define IDS_TRIMMED_CUT_QUESTION_MM 5121
#define IDS_TRIMMED_CUT_QUESTION_INCH 5122

// Notices about a medium of fixed size.
#define IDS_SHORT_CUT_NOTICE_MM 5123
#define IDS_SHORT_CUT_NOTICE_INCH 5124
#define IDS_SHORT_PEEL_NOTICE_MM 5125
#define IDS_SHORT_PEEL_NOTICE_INCH 5126
