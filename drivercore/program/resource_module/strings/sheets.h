// Ids of the texts that the main settings window's sheets put on their controls. Their access keys must differ from
// those in the sheet's template.
#pragma once

#define IDS_UNIT_MM 4000
#define IDS_UNIT_INCH 4001
#define IDS_OPTION_CUT_EVERY 3001
#define IDS_OPTION_CUT_AT_END 3003
#define IDS_OPTION_CUT_REAR_BLANK 3004
#define IDS_OPTION_MIRROR 3005
#define IDS_OPTION_PEELER 3009

#define IDS_LABEL_FORMAT_HINT 5005

#define IDS_START_PRINTING 5001
#define IDS_START_AT_ONCE 5002
#define IDS_START_AFTER_PAGE 5003
#define IDS_START_AFTER_WAIT 5118
#define IDS_ADJUST_4_INCH 4063

#define IDS_CROP_WARNING 4065
