// The class id under which the print system asks the module for its print-ticket provider.
#pragma once

#include <windows.h>

inline constexpr CLSID CLSID_PrintTicketProvider{
    0x46AC151B, 0x8490, 0x4531, {0x96, 0xCC, 0x55, 0xBF, 0x2B, 0xF1, 0x9E, 0x11}};
