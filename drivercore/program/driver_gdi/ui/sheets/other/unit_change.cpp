/*
 * Switches the display unit and converts the shown length and the feed to it, within the limits of
 * the new unit.
 */
#include "ui/sheets/other/unit_change.h"

#include "ui/context/display_lengths.h"

void ChangeUnit(PrinterContext& context, LengthUnit unit)
{
    PrivateDevMode& settings = context.DevMode.Private;
    const bool toInches = unit == LengthUnit::Inch;
    // Without this check, a value already in the wanted unit would be converted once more.
    if (toInches == (settings.Unit == LengthUnit::Inch))
        return;
    settings.Unit = unit;
    // Comes after the unit is set and before the conversions, which clamp to these limits.
    UpdateLengthLimits(context);

    const auto convert = [=](std::uint32_t length, std::uint32_t minimum, std::uint32_t maximum) {
        return toInches ? LimitLength(TenthMmToDisplay(length, unit), minimum, maximum)
                        : InchToTenthsMm(length, minimum, maximum);
    };
    settings.DisplayLength = convert(settings.DisplayLength, settings.DisplayLengthMin, settings.DisplayLengthMax);
    context.FeedValue = convert(context.FeedValue, context.FeedMin, context.FeedMax);
}
