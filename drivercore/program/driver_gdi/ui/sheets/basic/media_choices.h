// What the basic sheet's medium list offers, and what a choice from it means.
#pragma once

#include "ui/context/printer_context.h"

#include <vector>

struct MediaChoice {
    std::wstring Name;
    int PaperId;
};

// A medium that does not go with the crop-print and 4-inch settings is listed neither here nor on the document page.
bool IsLeftOut(const MediaRecord& record, const PrivateDevMode& settings);

// The model's media that go with the crop-print and 4-inch settings, named for the unit.
std::vector<MediaChoice> StandardMediaChoices(const ModelContext& model, const PrivateDevMode& settings);
std::vector<MediaChoice> LabelFormatChoices(const LabelFormats& formats);

// Gives the device mode a paper that the list can offer: the medium that a custom size is printed on, and of the two
// 4-inch variants the one for that setting, with the feed raised to its end margin where it is shorter. A label format
// stays as it is.
void ChooseListedPaper(DriverDevMode& devMode, const ModelContext& model, bool adjusted4Inch);
// The same for the 4-inch variants alone.
void SwitchTo4InchVariant(DriverDevMode& devMode, const ModelContext& model, bool adjusted4Inch);

// The paper that takes the place of one that is no longer listed.
int FallbackPaperId(const PrinterContext& context);

// The model's first medium stands in for one that it does not have.
const MediaTableEntry& StandardMedium(const ModelContext& model, int paperId);
const MediaTableEntry& BaseMediumOf(const LabelFormatRecord& format, const ModelContext& model,
                                    const PrivateDevMode& settings);

// In the display unit.
struct LengthAndFeed {
    std::uint32_t Length;
    std::uint32_t Feed;
};

LengthAndFeed FixedSizeOf(const MediaTableEntry& medium, int dpi, LengthUnit unit);
LengthAndFeed SizeOfLabelFormat(const LabelFormatRecord& format, const MediaTableEntry& medium, int dpi,
                                LengthUnit unit);

// What a medium of fixed size, or a label format (counted from 0 in the table) on that medium, brings.
struct OwnSize {
    std::uint32_t LengthTenthMm;
    std::uint16_t FeedDots; // at the working device mode's resolution
};

OwnSize OwnSizeOf(const PrinterContext& context, std::optional<int> labelIndex, const MediaTableEntry& medium);

// The user chose a medium of fixed size or a label format, whose size the window shows in these texts: they count as
// not edited, and stand for that size exactly. The feed becomes the medium's or the format's own.
void TakeChosenSize(PrinterContext& context, const MediaTableEntry& medium, std::wstring lengthText,
                    std::wstring feedText);

// The medium's width; for a split medium that of one strip.
std::wstring FormatMediaSize(const ModelContext& model, const MediaTableEntry& medium, LengthUnit unit,
                             const std::wstring& unitWord);
