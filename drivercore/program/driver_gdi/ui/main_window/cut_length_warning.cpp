/*
 * Picks the warning that fits the unit, the cutting settings and the length, and shows it.
 * CutLengthWarningText only decides and needs no window; CheckCutLengthWarning adds the model's
 * capability bit and the message box.
 */
#include "ui/main_window/cut_length_warning.h"

#include "resource_module/strings/main_dialog.h"

namespace {

struct Warnings {
    std::uint32_t CutLimit; // both in the display unit
    std::uint32_t PeelerLimit;
    UINT ShortCutQuestion;
    UINT TrimmedCutQuestion;
    UINT ShortCutNotice;
    UINT ShortPeelNotice;
};

constexpr Warnings kMillimetreWarnings{200,
                                       170,
                                       IDS_SHORT_CUT_QUESTION_MM,
                                       IDS_TRIMMED_CUT_QUESTION_MM,
                                       IDS_SHORT_CUT_NOTICE_MM,
                                       IDS_SHORT_PEEL_NOTICE_MM};
constexpr Warnings kInchWarnings{79,
                                 67,
                                 IDS_SHORT_CUT_QUESTION_INCH,
                                 IDS_TRIMMED_CUT_QUESTION_INCH,
                                 IDS_SHORT_CUT_NOTICE_INCH,
                                 IDS_SHORT_PEEL_NOTICE_INCH};

} // namespace

// The cases go in order of precedence, and the limits themselves are still long enough. In
// millimetres, a fixed size of 165 with the cutter on gets the cut notice; with only the peeler
// on, it gets the peel notice, and at 170 nothing.
std::optional<UINT> CutLengthWarningText(const PrivateDevMode& settings, bool fixedSize)
{
    const Warnings& warnings = settings.Unit == LengthUnit::Inch ? kInchWarnings : kMillimetreWarnings;
    const bool cuts = settings.AutoCut == 1 || settings.CutAtEnd == 1 || settings.CutEvery == 1;
    if (cuts && settings.DisplayLength < warnings.CutLimit)
        return fixedSize ? warnings.ShortCutNotice : warnings.ShortCutQuestion;
    if (fixedSize && settings.PeelerFunction == 1 && settings.DisplayLength < warnings.PeelerLimit)
        return warnings.ShortPeelNotice;
    if (!fixedSize && cuts && settings.CutRearBlank == 1)
        return warnings.TrimmedCutQuestion;
    return std::nullopt;
}

bool CheckCutLengthWarning(HWND owner, const PrinterContext& context, bool fixedSize)
{
    const auto text = CutLengthWarningText(context.DevMode.Private, fixedSize);
    if (!text || (context.Model.Block.CapabilityWordC & WordC::kCutLengthWarning) == 0)
        return false;
    // A fixed size cannot be made longer, so there is nothing to ask.
    const UINT style = MB_ICONEXCLAMATION | (fixedSize ? MB_OK : MB_YESNO);
    // A box with only an OK button never returns IDYES, so the notice for a fixed size does not
    // send the user back.
    return MessageBoxW(owner, context.Text(*text).c_str(), context.ModelName.c_str(), style) == IDYES;
}
