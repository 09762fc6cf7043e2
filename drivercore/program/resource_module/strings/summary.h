// Ids of the lines of the printer-information panel. Each is a format that takes one text.
#pragma once

#define IDS_SUMMARY_MEDIA 4002
#define IDS_SUMMARY_LABEL 4054
#define IDS_SUMMARY_COPIES 4003
#define IDS_SUMMARY_HALFTONE 4006
#define IDS_SUMMARY_BRIGHTNESS 4007
#define IDS_SUMMARY_CONTRAST 4008
#define IDS_SUMMARY_DISTRIBUTED_PRINTING 4009
#define IDS_SUMMARY_CUT_REAR_BLANK 4010
#define IDS_SUMMARY_PEELER 4035
