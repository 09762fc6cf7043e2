// The loaded reel: the colours of the print and of the tape, the tape's material and its length.
#include "printticket/handlers/handlers.h"

#include <algorithm>
#include <limits>

namespace {

// The three features carry this gate themselves. The reel's length is a parameter and has none, so
// the code that writes or advertises it asks the gate directly.
constexpr ModelGate kReelModels = Supports<Feature::ReelTape>;

constexpr PickOneFeature kColorant{Private(L"JobColorantColor"),
                                   IDS_CAPS_PRINT_COLOR,
                                   {{{Standard(L"Black"), IDS_CAPS_BLACK},
                                     {Standard(L"Blue"), IDS_CAPS_BLUE},
                                     {Standard(L"Red"), IDS_CAPS_RED},
                                     {Standard(L"White"), IDS_CAPS_WHITE}}},
                                   kReelModels};
// The order is that of the device mode's nibble, which counts from 1: White is 1 and LightPink is
// 8. Moving an entry would change the meaning of stored settings.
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
// In microns, the default is 25 metres and the range 1 to 66 metres.
constexpr ParameterDefRecord kReelLength{
    Private(L"JobRollReelLength"), IDS_CAPS_REEL_LENGTH, 25000000, 1000000, 66000000, 1000000, L"microns"};

// A device mode knows colorants and a material that have no keyword; they pass through a conversion unchanged.
constexpr OptionRow kColorantRows = 6;
// As many as kMediaColor has options, unlike the colorants and the materials, of which the device
// mode knows more than have keywords.
constexpr OptionRow kMediaColorRows = 8;
constexpr OptionRow kMaterialRows = 4;

constexpr std::int32_t kMicronsPerMetre = 1000000;

// The reel as rows and a length. The length is held twice, because microns alone might not bring
// back the exact dots.
struct MediaColorRecord {
    OptionRow Colorant;
    OptionRow MediaColor;
    OptionRow Material;
    std::int32_t ReelLengthMicrons;
    std::optional<CountedDots> ReelDots; // the device mode's, while no ticket has given another length
};

// A nibble counts its table's rows from 1.
OptionRow RowOfNibble(unsigned nibble, OptionRow rowCount)
{
    // With eight rows, nibble 3 is row 2, while 0 and 9 lie outside the table and fall back to row
    // 0.
    return nibble >= 1 && nibble <= rowCount ? nibble - 1 : 0;
}

// The material stands in the high nibble of both bytes, and TapeColor's is the one that counts.
// The length is left empty for DevModeToRecord to fill in.
MediaColorRecord ReadRows(const PrivateDevMode& settings)
{
    return {RowOfNibble(settings.InkColor & 0xF, kColorantRows), RowOfNibble(settings.TapeColor & 0xF, kMediaColorRows),
            RowOfNibble(settings.TapeColor >> 4, kMaterialRows), 0, std::nullopt};
}

std::uint8_t PackRows(OptionRow high, OptionRow low)
{
    // Rows go back to counting from 1: material row 1 and colour row 2 give 0x23.
    return static_cast<std::uint8_t>((high + 1) << 4 | (low + 1));
}

// A length that a ticket gives, to the nearest dot, within the reel's limit, which the device mode counts at the
// model's resolution.
std::uint32_t ReelDots(std::int64_t microns, int dpi, const CountedDots& limit)
{
    // At 360 dpi, 25000000 microns come to 354331 dots. A limit of 0 means that there is none; any
    // other is first recounted at this resolution.
    const std::int64_t dots = MicronsToDots(microns, dpi);
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(limit.Count != 0 ? std::min(dots, limit.At(dpi)) : dots, 0, UINT32_MAX));
}

// In whole metres where they bring every dot back, else to the micron.
std::int32_t ReelMicrons(const CountedDots& dots, const CountedDots& limit)
{
    // The ticket's parameter is a signed 32-bit number, so a longer reel is capped before the
    // narrowing.
    const std::int64_t microns =
        std::min<std::int64_t>(DotsToMicrons(dots, 1), std::numeric_limits<std::int32_t>::max());
    // Rounds to the nearest metre. At 360 dpi, 354331 dots are about 25.00002 metres and become
    // 25, which gives the same dots again. 148819 dots are about 10.5 metres; 11 would give
    // 155906, so the microns stand.
    const std::int64_t metres = (microns + kMicronsPerMetre / 2) / kMicronsPerMetre * kMicronsPerMetre;
    // The limit takes part because RecordToDevMode applies it as well: a reel right at its limit
    // may be rounded up past it and still come back to its dots.
    return static_cast<std::int32_t>(ReelDots(metres, dots.Dpi, limit) == dots.Count ? metres : microns);
}

// A byte keeps its bits while it reads as the record's rows.
void WriteRows(std::uint8_t& byte, OptionRow material, OptionRow low, OptionRow lowRows)
{
    // A byte of 0 reads as row 0 in both halves, so a record with those rows leaves it at 0 and
    // does not make it 0x11. A change in either half rewrites both.
    if (RowOfNibble(byte >> 4, kMaterialRows) != material || RowOfNibble(byte & 0xF, lowRows) != low)
        byte = PackRows(material, low);
}

CountedDots ReelLimit(const ProviderCall& call, const DriverDevMode& devMode)
{
    return {devMode.Private.TapeLengthLimit, call.Model().Model().DefaultYResolution()};
}

class CMediaColorHandler final : public CFeatureHandlerT<MediaColorRecord> {
    MediaColorRecord DevModeToRecord(ProviderCall& call, const DriverDevMode& devMode) const override
    {
        // The call's resolution for counting dots, where it has one, goes before the device mode's
        // own.
        const CountedDots reel{devMode.Private.TapeLength,
                               call.DotsYResolution().value_or(devMode.Public.dmYResolution)};
        MediaColorRecord record = ReadRows(devMode.Private);
        record.ReelLengthMicrons = ReelMicrons(reel, ReelLimit(call, devMode));
        // Kept beside the microns, so that a conversion whose ticket gives no length can restore
        // the reel without rounding.
        record.ReelDots = reel;
        return record;
    }

    void PrintTicketToRecord(ProviderCall& call, MediaColorRecord& record) const override
    {
        // An option that cannot be read fails the reading; the reel's length never does.
        Check(ReadOption(call.Ticket(), kColorant, record.Colorant));
        Check(ReadOption(call.Ticket(), kMediaColor, record.MediaColor));
        Check(ReadOption(call.Ticket(), kMaterial, record.Material));
        // Only S_OK means that the ticket gave a length. Dropping the dots then makes
        // RecordToDevMode count from the microns.
        if (ReadParameter(call.Ticket(), kReelLength, record.ReelLengthMicrons) == S_OK)
            record.ReelDots.reset();
    }

    // A reel that the ticket does not give keeps its dots.
    void RecordToDevMode(ProviderCall& call, const MediaColorRecord& record, DriverDevMode& devMode) const override
    {
        PrivateDevMode& settings = devMode.Private;
        // Both bytes get the record's material, so an InkColor that disagreed with TapeColor is
        // brought into line.
        WriteRows(settings.InkColor, record.Material, record.Colorant, kColorantRows);
        WriteRows(settings.TapeColor, record.Material, record.MediaColor, kMediaColorRows);
        const int dpi = devMode.Public.dmYResolution;
        // This resolution can differ from the one at which the dots were counted, so At recounts
        // them: 1000 dots at 180 dpi are 2000 at 360. Only a length from the ticket is held to the
        // reel's limit.
        settings.TapeLength =
            record.ReelDots
                ? static_cast<std::uint32_t>(std::clamp<std::int64_t>(record.ReelDots->At(dpi), 0, UINT32_MAX))
                : ReelDots(record.ReelLengthMicrons, dpi, ReelLimit(call, devMode));
    }

    void RecordToPrintTicket(ProviderCall& call, const MediaColorRecord& record) const override
    {
        WriteOption(call.Ticket(), call.Model(), kColorant, record.Colorant);
        WriteOption(call.Ticket(), call.Model(), kMediaColor, record.MediaColor);
        WriteOption(call.Ticket(), call.Model(), kMaterial, record.Material);
        // The gate is passed in because WriteParameter does not get the model.
        WriteParameter(call.Ticket(), kReelLength, record.ReelLengthMicrons, kReelModels(call.Model()));
    }

    void Advertise(ProviderCall& call, CPrintSchemaDocument& capabilities) const override
    {
        // Needed for the length, which would otherwise be advertised on models without a reel.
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
