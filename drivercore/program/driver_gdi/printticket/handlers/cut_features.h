// The cutter's features, which its tickets and its capabilities have in common.
#pragma once

#include "printticket/handlers/provider_call.h"

// The on option comes first and stands for feeding to the manual cut position; the capabilities
// handler casts this row to its own enumeration.
inline constexpr PickOneFeature kFeedForSpecialSheet{
    Private(L"JobRollFeedForSpecialSheet"), IDS_CAPS_FEED_SPECIAL_SHEET, OnOrOff(Private(L"FeedToManualCutPosition")),
    Supports<Feature::FeedSpecialSheet>};
inline constexpr PickOneFeature kHalfCut{Private(L"JobRollHalfCutSheet"), IDS_CAPS_HALF_CUT,
                                         OnOrOff(Private(L"HalfCutSheet")), Supports<Feature::HalfCut>};
// Either way of holding the choice offers the feature, so a ticket reads alike on both kinds of
// model.
inline constexpr PickOneFeature kCutAtEndOfJob{
    Standard(L"JobRollCutAtEndOfJob"), IDS_CAPS_CUT_AT_END, OnOrOff(Standard(L"CutSheetAtStandardMediaSize")),
    Supports<Feature::NoCutAtEnd, Feature::CutAtEnd>, Accepts::NoPrivatePrefix};
inline constexpr PickOneFeature kCutSheet{Private(L"JobRollCutSheet"), IDS_CAPS_CUT_EVERY,
                                          OnOrOff(Private(L"CutSheet")),
                                          Supports<Feature::CutEachLabel, Feature::CutEvery>};
inline constexpr PickOneFeature kManualCuttingLine{Private(L"JobRollPrintManualCuttingLine"), IDS_CAPS_CUTTING_LINE,
                                                   OnOrOff(Private(L"Print")), Supports<Feature::ManualCuttingLine>};

inline constexpr Keyword kCutSheetCountProperty = Private(L"CutSheetCount");
// The default is 1 and the range 1 to 99 sheets. The on option of kCutSheet refers to this
// parameter by its name.
inline constexpr ParameterDefRecord kCutSheetCount{
    Private(L"JobCutSheetCount"), IDS_CAPS_CUT_COUNT, 1, 1, 99, 1, L"sheets"};

// These defaults count where no device mode has filled the record first, as when the capabilities
// read a ticket.
struct CutOptionsRecord {
    OptionRow FeedForSpecialSheet = kOffRow;
    OptionRow HalfCut = kOffRow;
    OptionRow CutAtEndOfJob = kOnRow;
    OptionRow CutSheet = kOffRow;
    std::int32_t CutSheetCount = 1;
    OptionRow PrintManualCuttingLine = kOffRow;
};

// Lays the ticket over the record, so the caller fills the record beforehand with what should
// stand where the ticket is silent.
HRESULT ReadCutOptions(const CPrintSchemaDocument& ticket, CutOptionsRecord& record);
