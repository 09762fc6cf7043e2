/*
 * Works out the picture, the enabled options and the default resolution from the settings passed
 * in, so callers must store their changes first.
 */
#include "ui/sheets/basic/basic_rules.h"

#include "resource_module/pictures/pictures.h"

int CopiesPictureId(const DriverDevMode& devMode)
{
    const bool reversed = devMode.Private.ReverseOrder == 1;
    if (devMode.Public.dmCopies == 1)
        return reversed ? IDB_COPIES_SINGLE_REVERSED : IDB_COPIES_SINGLE;
    if (devMode.Private.Collate == 1)
        return reversed ? IDB_COPIES_COLLATED_REVERSED : IDB_COPIES_COLLATED;
    return reversed ? IDB_COPIES_UNCOLLATED_REVERSED : IDB_COPIES_UNCOLLATED;
}

OptionStates EnabledOptions(const PrivateDevMode& settings, MediaKind medium, bool fixedSize, bool cropPrinting)
{
    const bool tube = medium == MediaKind::PvcTube;
    const bool flag = medium == MediaKind::DieCutFlag;
    const bool cutByHand = settings.FeedSpecialSheet != 0;
    // FeedSpecialSheet rules this out for other media, but DieCutFlag keeps it on regardless.
    const bool cutEvery = flag || (!cutByHand && !tube);
    return {
        .CutEvery = cutEvery,
        .CutInterval = cutEvery && settings.CutEvery != 0,
        .CutAtEnd = !cutByHand,
        .Mirror = !tube && !flag && !cropPrinting,
        .CutRearBlank = !cropPrinting,
        .Rotate = !cropPrinting,
        .Peeler = fixedSize,
    };
}

void ResetResolution(DriverDevMode& devMode, const ModelCapabilities& model)
{
    PrivateDevMode& settings = devMode.Private;
    const std::int64_t oldDpi = devMode.Public.dmYResolution;
    const std::int64_t newDpi = model.Model().DefaultYResolution();
    // One extra decimal digit rounds halves up: 35 dots at 600 dpi give 175 for 300 dpi, plus 5,
    // divided by 10, which is 18. Without an old resolution the feed stays unscaled.
    if (oldDpi != 0)
        settings.Feed = static_cast<std::uint16_t>((settings.Feed * newDpi * 10 / oldDpi + 5) / 10);
    devMode.Public.dmYResolution = static_cast<short>(newDpi);
    devMode.Public.dmPrintQuality = static_cast<short>(model.ValueOf(Feature::DefaultXResolution));
    // Any value but 1 ends up as 0.
    settings.QualityMode = settings.QualityMode == 1;
}
