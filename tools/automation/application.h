// Ids of the resources of a program that shows the driver's windows.
#pragma once

#define IDD_HOST_PAGE 100
