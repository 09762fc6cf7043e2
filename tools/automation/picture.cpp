/*
 * Copies what a window shows into a plain array and writes such an array to a PNG file. Capturing
 * draws from the top-level window's device context into a 32-bit bitmap whose memory is then read
 * directly. Saving wraps a copy of the pixels in a GDI+ bitmap.
 */
#include "tools/automation/picture.h"

#include "core/base/handles.h"

#include <objidl.h>
// It needs the streams of objidl.h.
#include <gdiplus.h>

#include <span>
#include <stdexcept>

namespace {

constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
constexpr std::uint32_t kColourBits = 0xFFFFFF;

} // namespace

Picture CapturePicture(HWND window)
{
    const HWND top = GetAncestor(window, GA_ROOT);
    RECT area{};
    RECT topArea{};
    GetWindowRect(window, &area);
    GetWindowRect(top, &topArea);
    Picture picture{area.right - area.left, area.bottom - area.top, {}};

    BITMAPINFO format{};
    // The negative height puts the top row first, as Picture keeps it.
    format.bmiHeader = {sizeof format.bmiHeader, picture.Width, -picture.Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const UniqueOf<HBITMAP, DeleteObject> bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const UniqueOf<HDC, DeleteDC> copy(CreateCompatibleDC(nullptr));
    if (!bitmap || !copy)
        return {};
    SelectObject(copy.get(), bitmap.get());
    // With DCX_WINDOW the origin is the corner of the frame, so a control at 110 on the screen in
    // a window at 100 is read from 10.
    const HDC source = GetDCEx(top, nullptr, DCX_WINDOW | DCX_CACHE);
    BitBlt(copy.get(), 0, 0, picture.Width, picture.Height, source, area.left - topArea.left, area.top - topArea.top,
           SRCCOPY);
    ReleaseDC(top, source);
    // GDI may still hold the copy in its batch; it has to be carried out before the memory is
    // read.
    GdiFlush();

    // BI_RGB leaves the fourth byte undefined; masked out, it cannot make equal pictures differ.
    for (const std::uint32_t pixel : std::span(static_cast<std::uint32_t*>(bits), picture.Width * picture.Height))
        picture.Pixels.push_back(pixel & kColourBits);
    return picture;
}

void SavePng(const Picture& picture, const std::filesystem::path& file)
{
    const Gdiplus::GdiplusStartupInput options;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &options, nullptr);
    auto pixels = picture.Pixels;
    // The temporary Bitmap is gone at the end of this statement, as it must be before
    // GdiplusShutdown.
    const Gdiplus::Status status = Gdiplus::Bitmap(picture.Width, picture.Height, picture.Width * sizeof pixels[0],
                                                   PixelFormat32bppRGB, reinterpret_cast<BYTE*>(pixels.data()))
                                       .Save(file.c_str(), &kPngEncoder, nullptr);
    Gdiplus::GdiplusShutdown(token);
    if (status != Gdiplus::Ok)
        throw std::runtime_error("could not save " + file.generic_string());
}
