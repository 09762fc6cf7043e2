// The document page, the one page that the driver adds to the document sheet. As the sheet's only page it makes way
// for the main settings window; among an application's pages it stays, and opens that window from a button.
#pragma once

#include <windows.h>

INT_PTR CALLBACK DocumentPageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
