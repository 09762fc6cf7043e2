// The media type, which is always a label. Unlike the other features without a choice, every ticket carries it.
#include "printticket/handlers/handlers.h"
#include "printticket/handlers/single_option.h"

namespace {

constexpr PickOneFeature kMediaType = SingleOption(L"PageMediaType", IDS_CAPS_MEDIA_TYPE, L"Label", IDS_CAPS_LABEL);

class CMediaTypeHandler final : public CSingleOptionHandler<kMediaType> {
    void RecordToPrintTicket(ProviderCall& call, const SingleOptionRecord& record) const override
    {
        WriteOption(call.Ticket(), call.Model(), kMediaType, record.Option);
    }

    std::optional<SingleOptionRecord> FindConflict(ProviderCall& call) const override
    {
        SingleOptionRecord record;
        if (ReadOption(call.Ticket(), kMediaType, record.Option) == S_OK)
            return std::nullopt;
        return record;
    }
};

} // namespace

UniqueHandler MakeMediaTypeHandler()
{
    return std::make_unique<CMediaTypeHandler>();
}
