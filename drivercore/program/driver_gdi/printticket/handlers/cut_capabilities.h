// The cutter's features in the print capabilities, constrained by the ticket's paper and its special-sheet feed.
#pragma once

#include "printticket/handlers/provider_call.h"

namespace XDPrintSchema::CutOpt {
enum class ESPTapeNoCutOptions { FeedToManualCutPosition, None };
}

class CCutOptPCHandler {
public:
    CCutOptPCHandler(ProviderCall& call, CPrintSchemaDocument& capabilities);

    void WriteCutCapabilities();

private:
    using ESPTapeNoCutOptions = XDPrintSchema::CutOpt::ESPTapeNoCutOptions;
    using Predicate = bool (CCutOptPCHandler::*)(OptionRow row) const;

    struct TicketChoices {
        EPaperTypeOption Paper;
        ESPTapeNoCutOptions Feed;
    };

    void WriteCutAtEndOfJob();
    void WriteCutSheet();

    // Nothing is constrained when the ticket could not be read.
    OptionDetails ConstrainedBy(Predicate predicate) const;
    bool IsCutByHand() const;
    bool IsFeedForSpecialSheetConstrained(OptionRow row) const;
    bool IsHalfCutSheetConstrained(OptionRow row) const;
    bool IsCutAtEndOfJobConstrained(OptionRow row) const;
    bool IsCutSheetConstrained(OptionRow row) const;

    CPrintSchemaDocument& capabilities_;
    const ModelCapabilities& model_;
    std::optional<TicketChoices> ticket_;
};
