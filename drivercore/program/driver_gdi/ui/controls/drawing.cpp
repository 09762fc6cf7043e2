#include "ui/controls/drawing.h"

namespace {

constexpr COLORREF kTransparentColor = RGB(255, 0, 255);

enum class Background { Opaque, Transparent };

bool CopyBitmap(HDC dc, HBITMAP bitmap, POINT origin, SIZE size, Background background)
{
    const UniqueMemoryDc source(CreateCompatibleDC(dc));
    if (!bitmap || !source)
        return false;
    const SelectedObject selected(source.get(), bitmap);
    const SIZE own = BitmapSize(bitmap);
    SetStretchBltMode(dc, COLORONCOLOR);
    if (background == Background::Transparent)
        return TransparentBlt(dc, origin.x, origin.y, size.cx, size.cy, source.get(), 0, 0, own.cx, own.cy,
                              kTransparentColor) != FALSE;
    return StretchBlt(dc, origin.x, origin.y, size.cx, size.cy, source.get(), 0, 0, own.cx, own.cy, SRCCOPY) != FALSE;
}

bool CopyBitmapScaled(HDC dc, const DlgControl& control, HBITMAP bitmap, Background background)
{
    const auto place = control.Placement();
    if (!place)
        return false;
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    const SIZE own = BitmapSize(bitmap);
    return CopyBitmap(dc, bitmap, {place->left, place->top}, {ScaleToDpi(own.cx, dpi), ScaleToDpi(own.cy, dpi)},
                      background);
}

} // namespace

int GetLogPixelsY(HWND window)
{
    const ClientDc dc(window);
    return dc.Get() ? GetDeviceCaps(dc.Get(), LOGPIXELSY) : USER_DEFAULT_SCREEN_DPI;
}

GdiObjectHolder<HBITMAP> LoadBitmapResource(HMODULE module, int id)
{
    return GdiObjectHolder<HBITMAP>(
        static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP description{};
    GetObjectW(bitmap, sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

void StretchBitmap(HDC dc, HBITMAP bitmap, POINT origin, SIZE size)
{
    CopyBitmap(dc, bitmap, origin, size, Background::Opaque);
}

void DrawBitmapScaled(HDC dc, const DlgControl& control, HBITMAP bitmap)
{
    CopyBitmapScaled(dc, control, bitmap, Background::Opaque);
}

void DrawBitmapScaled(const DlgControl& control, HBITMAP bitmap)
{
    if (control)
        DrawBitmapScaled(ClientDc(control.Parent()).Get(), control, bitmap);
}

bool PaintBitmapTransparent(HDC dc, const DlgControl& control, HBITMAP bitmap)
{
    return CopyBitmapScaled(dc, control, bitmap, Background::Transparent);
}
