// Ids of the texts that the core, the print capabilities and the sheets have in common.
#pragma once

#define IDS_BIN_NAME 1003
#define IDS_MEDIA_SIZE_PRIORITY 1136
#define IDS_PRIORITY_APPLICATION 1137
#define IDS_PRIORITY_DRIVER 1138
#define IDS_CUSTOM_SIZE 2107
#define IDS_ON 4012
#define IDS_OFF 4013
#define IDS_HALFTONE_BINARY 4028
#define IDS_HALFTONE_DITHER 4029
#define IDS_HALFTONE_ERROR_DIFFUSION 4030
