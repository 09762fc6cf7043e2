// The address of the support and download page for a printer model.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// How the page is told the version of Windows; empty for a system that is no Windows NT.
std::wstring SystemTag(const OSVERSIONINFOEXW& system);

// For the user's country and language and this system. What cannot be found out stays empty.
std::wstring BuildSupportUrl(std::uint16_t modelId);
