/*
 * Packs four cutting settings, as far as model and medium support them, into the number of a
 * preview picture.
 */
#include "ui/main_window/cut_preview.h"

namespace {

int CutSetting(const PrivateDevMode& settings, const IPrinterInfo& model)
{
    if (model.IsSupported(Feature::CutEachLabel) || model.IsSupported(Feature::ManualCuttingLine) ||
        model.IsSupported(Feature::AutoCutByDefault))
        return settings.AutoCut;
    return model.IsSupported(Feature::CutEvery) ? settings.CutEvery : 0;
}

int NoCutAtEndSetting(const PrivateDevMode& settings, const IPrinterInfo& model)
{
    if (model.IsSupported(Feature::NoCutAtEnd))
        return settings.NoCutAtEnd;
    // Inverted, so a model without the feature gives 1, no cut at the end.
    return !model.IsSupported(Feature::CutAtEnd) || settings.CutAtEnd == 0;
}

} // namespace

std::optional<int> CutPreviewIndex(const PrivateDevMode& settings, MediaKind medium, const IPrinterInfo& model)
{
    const bool tube = medium == MediaKind::PvcTube;
    const bool flag = medium == MediaKind::DieCutFlag;
    // Highest bit first: 1, 0, 1, 1 gives 11, within 0 to 15. A setting above 1 fits no bit and
    // yields no index.
    const int bits[] = {
        tube ? 0 : CutSetting(settings, model),
        tube || flag ? 0 : settings.Mirror,
        flag || !model.IsSupported(Feature::HalfCut) ? 0 : settings.HalfCut,
        tube || flag ? 0 : NoCutAtEndSetting(settings, model),
    };
    int index = 0;
    for (const int bit : bits) {
        if (bit > 1)
            return std::nullopt;
        index = 2 * index + bit;
    }
    return index;
}
