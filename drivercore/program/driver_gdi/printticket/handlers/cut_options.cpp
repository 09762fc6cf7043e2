// The cutter settings. Models hold the same choice in different bytes of the device mode.
#include "printticket/handlers/cut_capabilities.h"
#include "printticket/handlers/cut_features.h"
#include "printticket/handlers/handlers.h"

namespace {

// One row joins a model feature, the private byte that holds it and the record field that it sets.
// Both directions of the conversion walk the same table, so a new setting needs one row here.
struct CutByte {
    Feature UsedWith;
    std::uint8_t PrivateDevMode::*Byte;
    OptionRow CutOptionsRecord::*Row;
    // A byte with the opposite sense, such as NoCutAtEnd, names another coding, and so can share a
    // field with CutAtEnd.
    ByteCoding Coding = kOneIsFirstRow;
};

// Where a model has two rows for one byte or one setting, the later wins.
constexpr CutByte kCutBytes[] = {
    {Feature::FeedSpecialSheet, &PrivateDevMode::FeedSpecialSheet, &CutOptionsRecord::FeedForSpecialSheet},
    {Feature::HalfCut, &PrivateDevMode::HalfCut, &CutOptionsRecord::HalfCut},
    {Feature::NoCutAtEnd, &PrivateDevMode::NoCutAtEnd, &CutOptionsRecord::CutAtEndOfJob, kZeroIsFirstRow},
    {Feature::CutAtEnd, &PrivateDevMode::CutAtEnd, &CutOptionsRecord::CutAtEndOfJob},
    {Feature::CutEachLabel, &PrivateDevMode::AutoCut, &CutOptionsRecord::CutSheet},
    {Feature::CutEvery, &PrivateDevMode::CutEvery, &CutOptionsRecord::CutSheet},
    {Feature::ManualCuttingLine, &PrivateDevMode::AutoCut, &CutOptionsRecord::PrintManualCuttingLine},
};

class CCutOptHandler final : public CFeatureHandlerT<CutOptionsRecord> {
    CutOptionsRecord DevModeToRecord(ProviderCall& call, const DriverDevMode& devMode) const override
    {
        CutOptionsRecord record;
        // A field for which the model supports no row keeps its default, so CutAtEndOfJob stays
        // on. With both NoCutAtEnd and CutAtEnd supported, the second overwrites what the first
        // has read.
        for (const auto& [usedWith, byte, row, coding] : kCutBytes) {
            if (call.Model().IsSupported(usedWith))
                record.*row = coding.ToRow(devMode.Private.*byte);
        }
        // The count has its own test because it is a number and not a row, which the table cannot
        // hold.
        if (call.Model().IsSupported(Feature::CutEvery))
            record.CutSheetCount = static_cast<std::int32_t>(devMode.Private.CutEveryNum);
        return record;
    }

    void PrintTicketToRecord(ProviderCall& call, CutOptionsRecord& record) const override
    {
        // A failure is thrown here, before RecordToDevMode runs, so the device mode stays as it
        // was.
        Check(ReadCutOptions(call.Ticket(), record));
    }

    void RecordToDevMode(ProviderCall& call, const CutOptionsRecord& record, DriverDevMode& devMode) const override
    {
        // Taken before the loop, which may rewrite AutoCut. The comparison below needs the old
        // value: a byte that goes from 0 to 1 sets the count to 1, while one that stays at 1
        // leaves CutEveryNum alone.
        const std::uint8_t autoCut = devMode.Private.AutoCut;
        for (const auto& [usedWith, byte, row, coding] : kCutBytes) {
            if (call.Model().IsSupported(usedWith))
                devMode.Private.*byte = coding.ToByte(record.*row);
        }
        // Cutting each label counts one label, once the ticket has switched it.
        if (call.Model().IsSupported(Feature::CutEvery))
            devMode.Private.CutEveryNum = record.CutSheetCount;
        else if (call.Model().IsSupported(Feature::CutEachLabel) && devMode.Private.AutoCut != autoCut)
            devMode.Private.CutEveryNum = 1;
    }

    void RecordToPrintTicket(ProviderCall& call, const CutOptionsRecord& record) const override
    {
        CPrintSchemaDocument& ticket = call.Ticket();
        WriteOption(ticket, call.Model(), kFeedForSpecialSheet, record.FeedForSpecialSheet);
        WriteOption(ticket, call.Model(), kHalfCut, record.HalfCut);
        WriteOption(ticket, call.Model(), kManualCuttingLine, record.PrintManualCuttingLine);
        WriteOption(ticket, call.Model(), kCutAtEndOfJob, record.CutAtEndOfJob);
        const DomElement cutSheet = WriteOption(ticket, call.Model(), kCutSheet, record.CutSheet);
        // The reference needs an element to hang on, and it belongs to the on option only. The
        // same flag goes to WriteParameter, so that reference and parameter agree.
        const bool counts = cutSheet && record.CutSheet == kOnRow;
        if (counts)
            AppendChild(*cutSheet, ticket.WriteParameterRef(kCutSheetCountProperty, kCutSheetCount.Name));
        WriteParameter(ticket, kCutSheetCount, record.CutSheetCount, counts);
    }

    void Advertise(ProviderCall& call, CPrintSchemaDocument& capabilities) const override
    {
        // The temporary lives to the end of this statement, which covers the predicates that are
        // bound to it.
        CCutOptPCHandler(call, capabilities).WriteCutCapabilities();
    }
};

} // namespace

// Two callers share this and treat a failure differently: the handler throws it, while the
// capabilities go on without constraints.
HRESULT ReadCutOptions(const CPrintSchemaDocument& ticket, CutOptionsRecord& record)
{
    ReadOption(ticket, kFeedForSpecialSheet, record.FeedForSpecialSheet);
    ReadOption(ticket, kHalfCut, record.HalfCut);
    ReadOption(ticket, kCutAtEndOfJob, record.CutAtEndOfJob);
    ReadOption(ticket, kCutSheet, record.CutSheet);
    ReadParameter(ticket, kCutSheetCount, record.CutSheetCount);
    return ReadOption(ticket, kManualCuttingLine, record.PrintManualCuttingLine);
}

UniqueHandler MakeCutOptHandler()
{
    return std::make_unique<CCutOptHandler>();
}
