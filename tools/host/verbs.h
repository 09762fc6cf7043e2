// What the host program can do with a printer. A verb throws std::runtime_error when it fails.
#pragma once

#include <windows.h>

#include <string>

struct Request {
    std::wstring PrinterName;
    HANDLE Printer;
    // Where to save a picture of the window before confirming it; empty when a person is there to use it.
    std::wstring Screenshot;
};

void ShowPreferences(const Request& request);
void ShowProperties(const Request& request);

// Both write XML to the standard output.
void PrintDefaultTicket(const Request& request);
void PrintCapabilities(const Request& request);
