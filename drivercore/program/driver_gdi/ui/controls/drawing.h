// Drawing pictures that were made for 96 dpi at the screen's resolution. A missing bitmap or control draws nothing.
#pragma once

#include "ui/controls/dlg_control.h"
#include "ui/controls/gdi_objects.h"

inline constexpr COLORREF kWhite = RGB(255, 255, 255);

constexpr int ScaleToDpi(int pixelsAt96Dpi, int dpi)
{
    return pixelsAt96Dpi * dpi / USER_DEFAULT_SCREEN_DPI;
}

// 96 when the window has no device context.
int GetLogPixelsY(HWND window);

// Null when the module has no such bitmap.
GdiObjectHolder<HBITMAP> LoadBitmapResource(HMODULE module, int id);

SIZE BitmapSize(HBITMAP bitmap);

void StretchBitmap(HDC dc, HBITMAP bitmap, POINT origin, SIZE size);

// These draw into the control's parent, at the control's top-left corner.
void DrawBitmapScaled(HDC dc, const DlgControl& control, HBITMAP bitmap);
void DrawBitmapScaled(const DlgControl& control, HBITMAP bitmap);
// Magenta lets the background through. False when nothing was drawn.
bool PaintBitmapTransparent(HDC dc, const DlgControl& control, HBITMAP bitmap);
