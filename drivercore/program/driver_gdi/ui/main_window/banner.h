// The strip with the model's name at the top of the main settings window.
#pragma once

#include "ui/controls/dlg_control.h"

#include <string_view>

// The driver's name without the maker's, which the picture shows already; empty for another maker's name.
std::wstring BannerText(std::wstring_view driverName);

void DrawModelBanner(HDC dc, const DlgControl& area, HBITMAP banner, std::wstring_view driverName);
