/*
 * Paints the white header band, and supplies the same brush for texts on it.
 */
#include "ui/about/header_band.h"

void PaintHeaderBand(HDC dc, const DlgControl& header)
{
    RECT band{};
    if (GetClientRect(header.Window(), &band))
        FillRect(dc, &band, HeaderBandBrush());
}

HBRUSH HeaderBandBrush()
{
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}
