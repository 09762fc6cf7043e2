// The loaded reel: the colours of the print and of the tape, the tape's material and its length.
#include "core/base/lengths.h"
#include "printticket/handlers/handlers.h"

namespace {

constexpr ModelGate kReelModels = Supports<Feature::ReelTape>;

constexpr PickOneFeature kColorant{Private(L"JobColorantColor"),
                                   IDS_CAPS_PRINT_COLOR,
                                   {{{Standard(L"Black"), IDS_CAPS_BLACK},
                                     {Standard(L"Blue"), IDS_CAPS_BLUE},
                                     {Standard(L"Red"), IDS_CAPS_RED},
                                     {Standard(L"White"), IDS_CAPS_WHITE}}},
                                   kReelModels};
constexpr PickOneFeature kMediaColor{Private(L"JobMediaColor"),
                                     IDS_CAPS_TAPE_COLOR,
                                     {{{Standard(L"White"), IDS_CAPS_WHITE},
                                       {Standard(L"Blue"), IDS_CAPS_BLUE},
                                       {Standard(L"Red"), IDS_CAPS_RED},
                                       {Standard(L"Yellow"), IDS_CAPS_YELLOW},
                                       {Standard(L"Pink"), IDS_CAPS_PINK},
                                       {Standard(L"NoColor"), IDS_CAPS_CLEAR},
                                       {Private(L"LightBlue"), IDS_CAPS_LIGHT_BLUE},
                                       {Private(L"LightPink"), IDS_CAPS_LIGHT_PINK}}},
                                     kReelModels};
constexpr PickOneFeature kMaterial{Private(L"JobMediaType"),
                                   IDS_CAPS_TAPE_MATERIAL,
                                   {{{Private(L"Polypropylene"), IDS_CAPS_POLYPROPYLENE},
                                     {Private(L"Polyester"), IDS_CAPS_POLYESTER},
                                     {Private(L"Ribbon"), IDS_CAPS_RIBBON}}},
                                   kReelModels};
constexpr ParameterDefRecord kReelLength{
    Private(L"JobRollReelLength"), IDS_CAPS_REEL_LENGTH, 25000000, 1000000, 66000000, 1000000, L"microns"};

// A device mode knows colorants and a material that have no keyword; they pass through a conversion unchanged.
constexpr OptionRow kColorantRows = 6;
constexpr OptionRow kMediaColorRows = 8;
constexpr OptionRow kMaterialRows = 4;

constexpr std::int32_t kMicronsPerMetre = 1000000;
constexpr std::uint32_t kTenthMmPerMetre = 10000;

struct MediaColorRecord {
    OptionRow Colorant;
    OptionRow MediaColor;
    OptionRow Material;
    std::int32_t ReelLengthMicrons;
};

// A nibble counts its table's rows from 1.
OptionRow RowOfNibble(unsigned nibble, OptionRow rowCount)
{
    return nibble >= 1 && nibble <= rowCount ? nibble - 1 : 0;
}

std::uint8_t PackRows(OptionRow high, OptionRow low)
{
    return static_cast<std::uint8_t>((high + 1) << 4 | (low + 1));
}

std::int32_t DotsToWholeMetresInMicrons(std::uint32_t dots, int dpi)
{
    if (dpi == 0)
        return 0;
    const double tenthMm = static_cast<double>(dots) / dpi * kTenthMmPerInch + kTenthMmPerMetre / 2.0;
    const std::uint32_t metres = static_cast<std::uint32_t>(static_cast<std::int64_t>(tenthMm)) / kTenthMmPerMetre;
    return static_cast<std::int32_t>(metres * kMicronsPerMetre);
}

std::uint32_t WholeMetresToDots(std::int32_t microns, int dpi)
{
    return static_cast<std::uint32_t>(microns / kMicronsPerMetre) * dpi * kTenthMmPerMetre / kTenthMmPerInch;
}

class CMediaColorHandler final : public CFeatureHandlerT<MediaColorRecord> {
    MediaColorRecord DevModeToRecord(ProviderCall& call, const DriverDevMode& devMode) const override
    {
        const int dpi = call.DotsYResolution().value_or(devMode.Public.dmYResolution);
        const PrivateDevMode& settings = devMode.Private;
        return {
            RowOfNibble(settings.InkColor & 0xF, kColorantRows),
            RowOfNibble(settings.TapeColor & 0xF, kMediaColorRows),
            RowOfNibble(settings.TapeColor >> 4, kMaterialRows),
            DotsToWholeMetresInMicrons(settings.TapeLength, dpi),
        };
    }

    void PrintTicketToRecord(ProviderCall& call, MediaColorRecord& record) const override
    {
        // An option that cannot be read fails the reading; the reel's length never does.
        Check(ReadOption(call.Ticket(), kColorant, record.Colorant));
        Check(ReadOption(call.Ticket(), kMediaColor, record.MediaColor));
        Check(ReadOption(call.Ticket(), kMaterial, record.Material));
        ReadParameter(call.Ticket(), kReelLength, record.ReelLengthMicrons);
    }

    void RecordToDevMode(ProviderCall&, const MediaColorRecord& record, DriverDevMode& devMode) const override
    {
        devMode.Private.InkColor = PackRows(record.Material, record.Colorant);
        devMode.Private.TapeColor = PackRows(record.Material, record.MediaColor);
        devMode.Private.TapeLength = WholeMetresToDots(record.ReelLengthMicrons, devMode.Public.dmYResolution);
    }

    void RecordToPrintTicket(ProviderCall& call, const MediaColorRecord& record) const override
    {
        WriteOption(call.Ticket(), call.Model(), kColorant, record.Colorant);
        WriteOption(call.Ticket(), call.Model(), kMediaColor, record.MediaColor);
        WriteOption(call.Ticket(), call.Model(), kMaterial, record.Material);
        WriteParameter(call.Ticket(), kReelLength, record.ReelLengthMicrons, kReelModels(call.Model()));
    }

    void Advertise(ProviderCall& call, CPrintSchemaDocument& capabilities) const override
    {
        if (!kReelModels(call.Model()))
            return;
        AdvertiseEach({[&] { AdvertiseFeature(capabilities, call.Model(), kColorant); },
                       [&] { AdvertiseFeature(capabilities, call.Model(), kMediaColor); },
                       [&] { AdvertiseFeature(capabilities, call.Model(), kMaterial); },
                       [&] { AdvertiseParameter(capabilities, kReelLength); }});
    }
};

} // namespace

UniqueHandler MakeMediaColorHandler()
{
    return std::make_unique<CMediaColorHandler>();
}
