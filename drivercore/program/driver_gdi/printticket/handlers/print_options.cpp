#include "printticket/handlers/print_options.h"

#include "core/base/user_locale.h"
#include "printticket/handlers/handlers.h"
#include "printticket/handlers/switch_group.h"

#include <algorithm>

namespace {

bool Offers4InchPrintArea(const ModelCapabilities& model)
{
    return IsUsOrCanada(model.IsSupported(Feature::Adjust4Inch));
}

constexpr Switch<PrintOptionsRecord> kPrintOptions[] = {
    {.Feature = {Standard(L"PageMirrorImage"), IDS_CAPS_MIRROR, OnOrOff(Standard(L"MirrorImageWidth")),
                 Supports<Feature::Mirror>, Accepts::NoPrivatePrefix},
     .Row = &PrintOptionsRecord::MirrorImage,
     .Byte = &PrivateDevMode::Mirror,
     .IsConstrained = IsPvcTubeOrFlag},
    {.Feature = {Private(L"PageRollFeedToEndOfSheet"), IDS_CAPS_FEED_TO_IMAGE_EDGE,
                 OnOrOff(Private(L"FeedToImageEdge"), Private(L"FeedToMediaSize")), Supports<Feature::FeedToImageEdge>},
     .Row = &PrintOptionsRecord::RollFeedToEndOfSheet,
     .Byte = &PrivateDevMode::CutRearBlank,
     .IsConstrained = [](EPaperTypeOption paper) { return paper == EPaperTypeOption::DiecutLabel; }},
    {.Feature = {Private(L"JobThinLineManagement"), IDS_CAPS_THICKEN_THIN_LINES, OnOrOff(Private(L"Thicken")),
                 Supports<Feature::ThickenThinLine>},
     .Row = &PrintOptionsRecord::ThinLineManagement,
     .Byte = &PrivateDevMode::ThickenThinLine},
    {.Feature = {Private(L"JobCooling"), IDS_CAPS_REDUCE_COOLING, OnOrOff(Private(L"ReduceCoolingFrequency")),
                 Supports<Feature::ImproveCooling>},
     .Row = &PrintOptionsRecord::Cooling,
     .Byte = &PrivateDevMode::ImproveCooling},
    {.Feature = {Private(L"PageAdjustPrintArea"), IDS_CAPS_ADJUST_4_INCH, OnOrOff(Private(L"Adjust4Inch")),
                 Offers4InchPrintArea},
     .Row = &PrintOptionsRecord::AdjustPrintArea,
     .Byte = &PrivateDevMode::Adjust4Inch},
};

class CPrintOptionsHandler final : public CSwitchGroupHandler<PrintOptionsRecord, kPrintOptions> {
    void PrintTicketToRecord(ProviderCall& call, PrintOptionsRecord& record) const override
    {
        ReadPrintOptions(call.Ticket(), record);
    }
};

} // namespace

void ReadPrintOptions(const CPrintSchemaDocument& ticket, PrintOptionsRecord& record)
{
    for (const Switch<PrintOptionsRecord>& setting : kPrintOptions)
        Check(ReadOption(ticket, setting.Feature, record.*setting.Row));
}

void WritePrintOption(CPrintSchemaDocument& ticket, OptionRow PrintOptionsRecord::*setting, OptionRow row,
                      const ModelCapabilities& model)
{
    const auto found = std::ranges::find(kPrintOptions, setting, &Switch<PrintOptionsRecord>::Row);
    WriteOption(ticket, model, found->Feature, row);
}

UniqueHandler MakePrintOptionsHandler()
{
    return std::make_unique<CPrintOptionsHandler>();
}
