/*
 * Stretches the picture over the width of a control and writes the text from BannerText on top,
 * with the 96-dpi measures scaled to the device context.
 */
#include "ui/main_window/banner.h"

#include "ui/controls/drawing.h"

namespace {

constexpr std::wstring_view kMakerPrefix = L"Corvane ";
constexpr std::size_t kMaxTextLength = 128;

// At 96 dpi.
constexpr int kFontHeightPixels = 18;
constexpr POINT kTextOrigin{130, 10};

} // namespace

std::wstring BannerText(std::wstring_view driverName)
{
    if (driverName.find(kMakerPrefix) == std::wstring_view::npos)
        return {};
    return std::wstring(driverName.substr(kMakerPrefix.size(), kMaxTextLength));
}

void DrawModelBanner(HDC dc, const DlgControl& area, HBITMAP banner, std::wstring_view driverName)
{
    const auto place = area.Placement();
    if (!place)
        return;
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    // The width follows the control, the height only the picture and the resolution: at 144 dpi,
    // 40 pixels become 60, and the text origin moves to 195, 15.
    StretchBitmap(dc, banner, {place->left, place->top},
                  {place->right - place->left, ScaleToDpi(BitmapSize(banner).cy, dpi)});

    const GdiObjectHolder<HFONT> font(CreateFontW(ScaleToDpi(kFontHeightPixels, dpi), 0, 0, 0, FW_BOLD, FALSE, FALSE,
                                                  FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                                  ANTIALIASED_QUALITY, FIXED_PITCH | FF_MODERN, L"Arial"));
    // Declared after the font and so destroyed before it; a font must not be deleted while a
    // device context has it selected.
    const SelectedObject selected(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kWhite);
    const std::wstring text = BannerText(driverName);
    TextOutW(dc, ScaleToDpi(kTextOrigin.x, dpi), ScaleToDpi(kTextOrigin.y, dpi), text.c_str(),
             static_cast<int>(text.size()));
}
