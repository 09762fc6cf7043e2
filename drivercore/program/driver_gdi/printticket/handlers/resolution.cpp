#include "printticket/handlers/resolution.h"

#include "printticket/handlers/handlers.h"
#include "printticket/handlers/output_color.h"

#include <algorithm>

namespace {

constexpr Keyword kPageResolution = Standard(L"PageResolution");
constexpr Keyword kResolutionX = Standard(L"ResolutionX");
constexpr Keyword kResolutionY = Standard(L"ResolutionY");

struct ResolutionOption {
    Resolution Dpi;
    UINT DisplayId;
    Feature OfferedWith;
};

constexpr ResolutionOption kResolutions[] = {
    {kTicketResolutions[0], IDS_CAPS_300_DPI, Feature::Dpi300},
    {kTicketResolutions[1], IDS_CAPS_203_DPI, Feature::Dpi203},
    {kTicketResolutions[2], IDS_CAPS_180_DPI, Feature::Dpi180},
    {kTicketResolutions[3], IDS_CAPS_180X360_DPI, Feature::Dpi180x360},
    {kTicketResolutions[4], IDS_CAPS_360X180_DPI, Feature::Dpi360x180},
    {kTicketResolutions[5], IDS_CAPS_360_DPI, Feature::Dpi360},
    {kTicketResolutions[6], IDS_CAPS_360X720_DPI, Feature::Dpi360x720},
};
static_assert(std::size(kResolutions) == std::size(kTicketResolutions));

// The rows of kQuality. One keyword can stand for two of them, of which a model has one.
enum QualityRow : OptionRow { kSpeed, kBetterQuality, kStandard, kHigh, kHalfResolution, kFine, kHighWithPriorities };

constexpr PickOneFeature kQuality{
    Standard(L"PageOutputQuality"),
    IDS_CAPS_QUALITY,
    {{{Standard(L"Draft"), IDS_CAPS_SPEED_PRIORITY, Supports<Feature::SpeedPriority>},
      {Standard(L"Normal"), IDS_CAPS_QUALITY_PRIORITY, Supports<Feature::QualityPriority>},
      {Standard(L"Normal"), IDS_CAPS_STANDARD_QUALITY, Supports<Feature::StandardQuality>},
      {Standard(L"High"), IDS_CAPS_HIGH_RESOLUTION, Supports<Feature::HighResolution>},
      {Standard(L"Draft"), IDS_CAPS_HALF_RESOLUTION, Supports<Feature::HalfResolution>},
      {Private(L"Fine"), IDS_CAPS_FINE_QUALITY, Supports<Feature::FineQuality>},
      {Standard(L"High"), IDS_CAPS_HIGH_RESOLUTION, Supports<Feature::HighResolutionPriority>}}}};
constexpr PickOneFeature kFontStroke{Private(L"JobArrangeFontStroke"), IDS_CAPS_FONT_STROKE,
                                     OnOrOff(Private(L"ArrangeFontStroke")), Supports<Feature::ArrangeFontStroke>};

struct ResolutionRecord {
    Resolution Dpi{};
    OptionRow Quality = kBetterQuality;
    OptionRow FontStroke = kOffRow;
};

// The pair of kResolutions that stands for a device mode's: the one with its X and Y, else the last with its X.
Resolution NearestResolution(Resolution given)
{
    Resolution nearest = kResolutions[0].Dpi;
    for (const ResolutionOption& option : kResolutions) {
        if (option.Dpi == given)
            return given;
        if (option.Dpi.X == given.X)
            nearest = option.Dpi;
    }
    return nearest;
}

// The model's default resolution. Where tickets cannot carry it, which only another companion module can give, the
// last square resolution that the model has.
Resolution BaseResolution(const ModelCapabilities& model)
{
    Resolution base{model.Model().DefaultXResolution(), model.Model().DefaultYResolution()};
    if (IsTicketResolution(base))
        return base;
    for (const ResolutionOption& option : kResolutions) {
        if (option.Dpi.X == option.Dpi.Y && model.IsSupported(option.OfferedWith))
            base = option.Dpi;
    }
    return base;
}

bool IsHighQuality(OptionRow quality)
{
    return quality == kHigh || quality == kHighWithPriorities;
}

OptionRow QualityOf(const DriverDevMode& devMode, const ModelCapabilities& model)
{
    const int defaultY = model.Model().DefaultYResolution();
    const std::uint8_t mode = devMode.Private.QualityMode;
    // A resolution that a caller's public part brought reads as a quality only where the model has that quality.
    const OptionRow high = model.IsSupported(Feature::FineFeedStep) ? kHighWithPriorities : kHigh;
    if (devMode.Public.dmYResolution == 2 * defaultY && kQuality.Options[high].IsOffered(model))
        return high;
    if (devMode.Public.dmYResolution == defaultY / 2 && kQuality.Options[kHalfResolution].IsOffered(model))
        return kHalfResolution;
    if (Supports<Feature::QualityPriority, Feature::SpeedPriority>(model))
        return mode == 0 ? kSpeed : kBetterQuality;
    return model.IsSupported(Feature::FineQuality) && mode == 1 ? kFine : kStandard;
}

// Whether the ticket names one of the model's resolutions.
bool ReadPageResolution(const CPrintSchemaDocument& ticket, const ResolutionList& list, Resolution& dpi)
{
    dpi = {ticket.GetScoredPropertyInt(kPageResolution, kResolutionX).value_or(0),
           ticket.GetScoredPropertyInt(kPageResolution, kResolutionY).value_or(0)};
    if (std::ranges::find(list.Pairs(), dpi) != list.Pairs().end())
        return true;
    dpi = {list.Model().DefaultXResolution(), list.Model().DefaultXResolution()};
    return false;
}

// Whether the ticket has a quality. Without one the record's stays, and so it does for one that the model does not
// offer, which its own tickets could not give back.
bool ReadQuality(const CPrintSchemaDocument& ticket, const ModelCapabilities& model, OptionRow& quality)
{
    PickOneFeature readable = kQuality;
    for (OptionKeywordEntry& option : readable.Options) {
        if (!option.IsOffered(model))
            option = {};
    }
    return ReadOption(ticket, readable, quality) != S_FALSE;
}

// The quality that a ticket without one is given in validation.
OptionRow DefaultQuality(const ModelCapabilities& model)
{
    if (model.IsSupported(Feature::QualityPriority) || !model.IsSupported(Feature::StandardQuality))
        return kBetterQuality;
    return kStandard;
}

// Whether nothing had to be defaulted.
bool ReadResolution(const CPrintSchemaDocument& ticket, ResolutionRecord& record, const ModelCapabilities& model)
{
    const bool hasResolution = ReadPageResolution(ticket, *model.Resolutions(), record.Dpi);
    const bool hasQuality = ReadQuality(ticket, model, record.Quality);
    Check(ReadOption(ticket, kFontStroke, record.FontStroke));
    return hasResolution && hasQuality;
}

void SetDevModeResolution(const ResolutionRecord& record, const ModelCapabilities& model, DriverDevMode& devMode)
{
    Resolution dpi = BaseResolution(model);
    if (IsHighQuality(record.Quality))
        dpi = {record.FontStroke == kOnRow ? 2 * dpi.X : dpi.X, 2 * dpi.Y};
    else if (record.Quality == kHalfResolution)
        dpi.Y /= 2;
    devMode.Public.dmPrintQuality = static_cast<short>(dpi.X);
    devMode.Public.dmYResolution = static_cast<short>(dpi.Y);
    devMode.Private.QualityMode = record.Quality == kBetterQuality || record.Quality == kFine;
}

void AddResolution(const CPrintSchemaDocument& document, IXMLDOMElement& option, Resolution dpi)
{
    AppendChild(option, document.SetIntegerScoredProperty(kResolutionX, dpi.X));
    AppendChild(option, document.SetIntegerScoredProperty(kResolutionY, dpi.Y));
}

void AdvertiseResolutions(CPrintSchemaDocument& capabilities, const ModelCapabilities& model)
{
    const DomElement feature = capabilities.WritePickOneFeature(kPageResolution, IDS_CAPS_RESOLUTION);
    for (const auto& [dpi, displayId, offeredWith] : kResolutions) {
        if (!model.IsSupported(offeredWith))
            continue;
        const DomElement option = capabilities.WriteCapabilitiesOption({}, capabilities.LoadDisplayString(displayId));
        AddResolution(capabilities, *option, dpi);
        AppendChild(*feature, option);
    }
    capabilities.AppendToRoot(feature);
}

class CResolutionHandler final : public CFeatureHandlerT<ResolutionRecord> {
    ResolutionRecord DevModeToRecord(ProviderCall& call, const DriverDevMode& devMode) const override
    {
        ResolutionRecord record;
        record.Quality = QualityOf(devMode, call.Model());
        record.FontStroke = kOneIsFirstRow.ToRow(devMode.Private.ArrangeFontStroke);
        const bool doubledX = record.FontStroke == kOnRow && IsHighQuality(record.Quality);
        record.Dpi =
            NearestResolution({devMode.Public.dmPrintQuality / (doubledX ? 2 : 1), devMode.Public.dmYResolution});
        return record;
    }

    void PrintTicketToRecord(ProviderCall& call, ResolutionRecord& record) const override
    {
        ReadResolution(call.Ticket(), record, call.Model());
    }

    void RecordToDevMode(ProviderCall& call, const ResolutionRecord& record, DriverDevMode& devMode) const override
    {
        SetDevModeResolution(record, call.Model(), devMode);
        devMode.Private.ArrangeFontStroke = kOneIsFirstRow.ToByte(record.FontStroke);
    }

    void RecordToPrintTicket(ProviderCall& call, const ResolutionRecord& record) const override
    {
        CPrintSchemaDocument& ticket = call.Ticket();
        ticket.DeleteFeature(kPageResolution);
        const FeatureElements resolution = ticket.CreateFeatureWithOption(kPageResolution);
        AddResolution(ticket, *resolution.Option, record.Dpi);
        ticket.AppendToRoot(resolution.Feature);
        WriteOption(ticket, call.Model(), kQuality, record.Quality);
        WriteOption(ticket, call.Model(), kFontStroke, record.FontStroke);
    }

    void Advertise(ProviderCall& call, CPrintSchemaDocument& capabilities) const override
    {
        AdvertiseResolutions(capabilities, call.Model());
        // Two colours are printed at one speed only.
        const bool twoColors = call.Model().IsSupported(Feature::TwoColor) && AsksForColor(call.Ticket());
        AdvertiseFeature(capabilities, call.Model(), kQuality,
                         {.IsConstrained = [=](OptionRow row) { return twoColors && row != kSpeed; }});
        AdvertiseFeature(capabilities, call.Model(), kFontStroke);
    }

    std::optional<ResolutionRecord> FindConflict(ProviderCall& call) const override
    {
        ResolutionRecord record{.Quality = DefaultQuality(call.Model())};
        if (ReadResolution(call.Ticket(), record, call.Model()))
            return std::nullopt;
        return record;
    }
};

} // namespace

int ConvertedYResolution(ProviderCall& call, DriverDevMode devMode)
{
    // A failure is answered when it is this handler's turn; until then the device mode's own resolution stands.
    CResolutionHandler().PrintTicketToDevMode(call, devMode);
    return devMode.Public.dmYResolution;
}

UniqueHandler MakeResolutionHandler()
{
    return std::make_unique<CResolutionHandler>();
}
