// Ids of the user-interface module's own resources.
#pragma once

#define IDS_FORM_NOT_IN_TRAY 1
