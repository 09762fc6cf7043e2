/*
 * Writes the cutter's features into the print capabilities and marks the options that the ticket's
 * own choices rule out. The constructor takes the paper and the special-sheet feed from the
 * ticket, once, into ticket_. WriteCutCapabilities then advertises feature by feature, and
 * ConstrainedBy ties each constrained one to a predicate over those two choices. Without them no
 * predicate is bound, so the predicates may read ticket_ without a test.
 */
#include "printticket/handlers/cut_capabilities.h"

#include "printticket/handlers/cut_features.h"

#include <boost/bind/bind.hpp>

CCutOptPCHandler::CCutOptPCHandler(ProviderCall& call, CPrintSchemaDocument& capabilities)
    : capabilities_(capabilities), model_(call.Model())
{
    // A ticket that is silent about the feed leaves the record's default, the off row.
    CutOptionsRecord cutting;
    // The cast pairs rows and enumerators by number: row 0 is FeedToManualCutPosition and row 1 is
    // None. Reordering either side would change what IsCutByHand answers.
    if (call.TicketMedia() && SUCCEEDED(ReadCutOptions(call.Ticket(), cutting)))
        ticket_ = {call.TicketMedia()->PaperType, static_cast<ESPTapeNoCutOptions>(cutting.FeedForSpecialSheet)};
}

void CCutOptPCHandler::WriteCutCapabilities()
{
    AdvertiseFeature(capabilities_, model_, kFeedForSpecialSheet,
                     ConstrainedBy(&CCutOptPCHandler::IsFeedForSpecialSheetConstrained));
    AdvertiseFeature(capabilities_, model_, kHalfCut, ConstrainedBy(&CCutOptPCHandler::IsHalfCutSheetConstrained));
    WriteCutAtEndOfJob();
    WriteCutSheet();
    AdvertiseFeature(capabilities_, model_, kManualCuttingLine);
}

void CCutOptPCHandler::WriteCutAtEndOfJob()
{
    // A copy, because the shared constant also serves the tickets. Only display names change here;
    // rows and keywords stay, so the predicate below holds for both wordings.
    PickOneFeature feature = kCutAtEndOfJob;
    // The other models ask the opposite question, so "on" and "off" change places.
    if (!model_.IsSupported(Feature::CutAtEnd)) {
        feature.DisplayId = IDS_CAPS_NO_CUT_AT_END;
        std::swap(feature.Options[kOnRow].DisplayId, feature.Options[kOffRow].DisplayId);
    }
    AdvertiseFeature(capabilities_, model_, feature, ConstrainedBy(&CCutOptPCHandler::IsCutAtEndOfJobConstrained));
}

void CCutOptPCHandler::WriteCutSheet()
{
    // The count parameter at the end is advertised without asking the model, so this test has to
    // cover it too.
    if (!kCutSheet.IsOffered(model_))
        return;
    OptionDetails details = ConstrainedBy(&CCutOptPCHandler::IsCutSheetConstrained);
    // Only the on row refers to the count, as it does in a ticket.
    details.AddScoredProperties = [this](OptionRow row, IXMLDOMElement& option) {
        if (row == kOnRow)
            AppendChild(option, capabilities_.WriteParameterRef(kCutSheetCountProperty, kCutSheetCount.Name));
    };
    const UINT displayId = model_.IsSupported(Feature::CutEvery) ? IDS_CAPS_CUT_EVERY : IDS_CAPS_CUT_EACH_LABEL;
    AdvertiseFeature(capabilities_, model_, WithDisplayId(kCutSheet, displayId), details);
    AdvertiseParameter(capabilities_, kCutSheetCount);
}

OptionDetails CCutOptPCHandler::ConstrainedBy(Predicate predicate) const
{
    if (!ticket_)
        return {};
    // The binding holds a bare this, so the details must not be used after the handler is gone.
    return {.IsConstrained = boost::bind(predicate, this, boost::placeholders::_1)};
}

bool CCutOptPCHandler::IsCutByHand() const
{
    return ticket_->Feed == ESPTapeNoCutOptions::FeedToManualCutPosition;
}

bool CCutOptPCHandler::IsFeedForSpecialSheetConstrained(OptionRow row) const
{
    // Unlike the other predicates this one leaves IsCutByHand out, since that is the very choice
    // being offered here.
    return row == kOnRow && IsPvcTubeOrFlag(ticket_->Paper);
}

bool CCutOptPCHandler::IsHalfCutSheetConstrained(OptionRow row) const
{
    // Feeding to the manual position constrains both rows. Otherwise a die-cut flag loses only the
    // on row.
    return IsCutByHand() || (row == kOnRow && ticket_->Paper == EPaperTypeOption::DiecutFlag);
}

bool CCutOptPCHandler::IsCutAtEndOfJobConstrained(OptionRow row) const
{
    // Here the off row is the one that tube and flag lose, so cutting at the end stays open to
    // them.
    return IsCutByHand() || (row == kOffRow && IsPvcTubeOrFlag(ticket_->Paper));
}

bool CCutOptPCHandler::IsCutSheetConstrained(OptionRow row) const
{
    return IsCutByHand() || (row == kOnRow && ticket_->Paper == EPaperTypeOption::PVCTube);
}
