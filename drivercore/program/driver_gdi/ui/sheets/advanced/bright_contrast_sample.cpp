/*
 * Previews brightness and contrast on a bitmap stored as a file image in the resource module.
 * Paint checks the file, copies its header and palette, recolours the copy and stretches the
 * pixels into the control's area. Since the pixels are indexes into the palette, changing 256
 * entries changes the whole picture.
 */
#include "ui/sheets/advanced/bright_contrast_sample.h"

#include "core/base/bytes.h"
#include "resource_module/pictures/pictures.h"
#include "ui/controls/texts.h"

namespace {

// What follows the file header of a bitmap file with 256 colours.
struct PaletteBitmapInfo {
    // Filled straight from the file's bytes, so the order and sizes of the members must match the
    // file.
    BITMAPINFOHEADER Header;
    RGBQUAD Palette[256];
};

BYTE ToChannel(double value)
{
    // Clamped before narrowing, since 300 would otherwise wrap to 44 instead of stopping at 255.
    // Fractions are cut off.
    return static_cast<BYTE>(std::clamp(static_cast<int>(value), 0, 255));
}

// Contrast stretches or squeezes the values around the middle one.
BYTE AdjustChannel(BYTE value, int brightness, int contrast)
{
    // With brightness 10, a value of 100 becomes 125. Contrast 50 then gives (125 - 64) / 0.5 =
    // 122, and contrast -50 gives 125 * 0.5 + 64 = 126. A brightened value of 128 stays 128 in
    // both cases.
    const double brightened = ToChannel(value + brightness * 2.56);
    const double shift = contrast * 1.28;
    const double gain = contrast / 100.0;
    return ToChannel(contrast > 0 ? (brightened - shift) / (1 - gain) : brightened * (1 + gain) - shift);
}

std::span<const std::byte> SampleFile(HMODULE module)
{
    const HRSRC resource = FindResourceW(module, SAMPLE_RESOURCE_NAME, SAMPLE_RESOURCE_TYPE);
    const void* bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!bytes)
        return {};
    return {static_cast<const std::byte*>(bytes), SizeofResource(module, resource)};
}

} // namespace

RGBQUAD AdjustColorChannels(RGBQUAD color, int brightness, int contrast)
{
    for (BYTE* channel : {&color.rgbRed, &color.rgbGreen, &color.rgbBlue})
        *channel = AdjustChannel(*channel, brightness, contrast);
    return color;
}

void BrightContrastSample::AdjustPalette(std::span<RGBQUAD> palette) const
{
    for (RGBQUAD& entry : palette) {
        const RGBQUAD adjusted = AdjustColorChannels(entry, brightness_, contrast_);
        const BYTE grey = ToChannel(0.3 * adjusted.rgbRed + 0.1 * adjusted.rgbGreen + 0.6 * adjusted.rgbBlue);
        entry = {grey, grey, grey, 0};
    }
}

void BrightContrastSample::Paint(HDC dc, const DlgControl& area, HMODULE resourceModule) const
{
    const auto place = area.Placement();
    const auto file = SampleFile(resourceModule);
    const std::size_t pixelOffset = FromBytes<BITMAPFILEHEADER>(file).bfOffBits;
    // An empty file fails the last test whatever the offset, so the pixel address below is formed
    // only inside the resource.
    if (!place || pixelOffset < sizeof(BITMAPFILEHEADER) || pixelOffset >= file.size())
        return;
    // A copy, so the resource keeps its colours and each paint starts from the original palette.
    auto info = FromBytes<PaletteBitmapInfo>(file.subspan(sizeof(BITMAPFILEHEADER)));
    if (info.Header.biSize == sizeof(BITMAPINFOHEADER))
        AdjustPalette(info.Palette);

    const bool mirrored = IsRtlLayout(area.Window());
    const int width = place->right - place->left;
    SetStretchBltMode(dc, COLORONCOLOR);
    // In a mirrored window the negative width flips the picture back: an area from 10 to 110 is
    // drawn from 110 with width -100.
    StretchDIBits(dc, mirrored ? place->right : place->left, place->top, mirrored ? -width : width,
                  place->bottom - place->top, 0, 0, info.Header.biWidth, info.Header.biHeight, &file[pixelOffset],
                  reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY);
}
