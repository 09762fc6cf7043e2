// Ids of the texts of the About page, the version dialog and the support dialog. A format takes one text.
#pragma once

#define IDS_VERSION_TITLE 3013
#define IDS_MODEL_FORMAT 3014
#define IDS_VERSION_FORMAT 3015
#define IDS_SYSTEM_FORMAT 3017
#define IDS_COPYRIGHT_FORMAT 3018
#define IDS_RIGHTS_RESERVED 3019
