// The callbacks of the device sheet's push buttons. Each starts a companion tool and leaves the sheet as it is.
#pragma once

#include "platform/printer_interface.h"

LONG APIENTRY LaunchUtility(PCPSUICBPARAM call);
LONG APIENTRY LaunchPaperSetting(PCPSUICBPARAM call);
LONG APIENTRY LaunchCommSetting(PCPSUICBPARAM call);
LONG APIENTRY LaunchStatusMonitor(PCPSUICBPARAM call);
