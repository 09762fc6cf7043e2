// The number of copies, collation and the page order.
#include "printticket/handlers/handlers.h"

namespace {

// A reel is printed in one piece, whatever else the model could do.
template <Feature kWanted>
bool SupportsWithoutReel(const ModelCapabilities& model)
{
    // A model that supports both the wanted feature and reel tape gets false here, so the reel
    // decides.
    return model.IsSupported(kWanted) && !model.IsSupported(Feature::ReelTape);
}

// The feature itself is there for every model; only the Collated option depends on the model,
// while Uncollated has no condition.
constexpr PickOneFeature kCollate{
    Standard(L"DocumentCollate"),
    IDS_CAPS_COLLATE,
    {{{Standard(L"Uncollated"), IDS_OFF}, {Standard(L"Collated"), IDS_ON, SupportsWithoutReel<Feature::Collate>}}},
    EveryModel,
    Accepts::NoPrivatePrefix};
constexpr PickOneFeature kPageOrder{
    Standard(L"JobPageOrder"),
    IDS_CAPS_REVERSE_ORDER,
    {{{Standard(L"Standard"), IDS_OFF}, {Standard(L"Reverse"), IDS_ON, SupportsWithoutReel<Feature::ReverseOrder>}}},
    EveryModel,
    Accepts::NoPrivatePrefix};
constexpr ParameterDefRecord kCopies{
    Standard(L"JobCopiesAllDocuments"), IDS_CAPS_COPIES, 1, 1, kMaxCopies, 1, L"copies", L"Unconditional"};

// The form in which the settings pass between device mode and ticket: two option rows and a plain
// count.
struct CopiesRecord {
    OptionRow Collate;
    OptionRow PageOrder;
    std::int32_t Copies;
};

class CCopiesHandler final : public CFeatureHandlerT<CopiesRecord> {
    CopiesRecord DevModeToRecord(ProviderCall&, const DriverDevMode& devMode) const override
    {
        // Collation and page order come from the private part, the count from the public part. For
        // a foreign device mode the first two are thus the printer default's, and only the count
        // can be the caller's. As dmCopies is signed and may hold 0 or less, it is held against
        // the limits of kCopies.
        return {kZeroIsFirstRow.ToRow(devMode.Private.Collate), kZeroIsFirstRow.ToRow(devMode.Private.ReverseOrder),
                InRangeOrDefault(kCopies, devMode.Public.dmCopies)};
    }

    void PrintTicketToRecord(ProviderCall& call, CopiesRecord& record) const override
    {
        ReadOption(call.Ticket(), kCollate, record.Collate);
        ReadOption(call.Ticket(), kPageOrder, record.PageOrder);
        // Only the count's result is checked, so a failure returned for it stops the reading,
        // while one returned for the two options does not.
        Check(ReadParameter(call.Ticket(), kCopies, record.Copies));
    }

    void RecordToDevMode(ProviderCall&, const CopiesRecord& record, DriverDevMode& devMode) const override
    {
        devMode.Private.Collate = kZeroIsFirstRow.ToByte(record.Collate);
        devMode.Private.ReverseOrder = kZeroIsFirstRow.ToByte(record.PageOrder);
        // The field is a 16-bit signed number, so the cast keeps the count only up to 32767.
        devMode.Public.dmCopies = static_cast<short>(record.Copies);
    }

    void RecordToPrintTicket(ProviderCall& call, const CopiesRecord& record) const override
    {
        // The model goes along with the two options, whose second rows depend on it; the count has
        // the same limits on every model and needs none.
        WriteOption(call.Ticket(), call.Model(), kCollate, record.Collate);
        WriteOption(call.Ticket(), call.Model(), kPageOrder, record.PageOrder);
        WriteParameter(call.Ticket(), kCopies, record.Copies);
    }

    void Advertise(ProviderCall& call, CPrintSchemaDocument& capabilities) const override
    {
        AdvertiseEach({[&] { AdvertiseFeature(capabilities, call.Model(), kCollate); },
                       [&] { AdvertiseFeature(capabilities, call.Model(), kPageOrder); },
                       [&] { AdvertiseParameter(capabilities, kCopies); }});
    }
};

} // namespace

UniqueHandler MakeCopiesHandler()
{
    return std::make_unique<CCopiesHandler>();
}
