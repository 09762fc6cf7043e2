// A stand-in for Windows's common property-sheet library, since Wine's cannot show a driver's sheet. It only ever goes
// into the project's Wine prefix. This is the one thing it offers that Windows's library does not.
#pragma once

#include <windows.h>
#include <prsht.h>

// Sheets that open from now on begin with this page, as if the application had added it. Null for none.
extern "C" void WINAPI SetHostPage(const PROPSHEETPAGEW* page);
