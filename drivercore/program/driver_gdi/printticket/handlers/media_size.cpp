// The media-size handler, and the device mode's side of its group.
#include "core/base/lengths.h"
#include "core/base/strings.h"
#include "printticket/handlers/handlers.h"
#include "printticket/handlers/media_size_capabilities.h"
#include "printticket/handlers/media_size_ticket.h"
#include "printticket/handlers/resolution.h"

namespace {

// The medium that held a custom page when its private part was written, which the job header names, in the variant
// that the device mode asks for.
HeldMedium HeldMediumOf(const DriverDevMode& devMode, const MediaList& list)
{
    const bool adjusted = devMode.Private.Adjust4Inch == 1;
    const JobHeader& header = devMode.Private.JobHeader;
    const MediaEntry* held = header.IsValid() ? list.FindMediaOrTwin(header.JobPaperId) : nullptr;
    return {held ? &list.VariantFor(*held, adjusted) : nullptr, adjusted};
}

const MediaEntry& MediumOf(const DriverDevMode& devMode, const MediaList& list)
{
    const DEVMODEW& paper = devMode.Public;
    const MediaEntry* media = list.FindMediaOrTwin(paper.dmPaperSize);
    if (!media && paper.dmPaperSize == kCustomPaperId)
        media = list.FindMediaBySize(paper.dmPaperWidth * kMicronsPerTenthMm, paper.dmPaperLength * kMicronsPerTenthMm,
                                     HeldMediumOf(devMode, list));
    if (!media)
        media = list.FindMediaById(list.Model().DefaultPaperId());
    if (!media)
        throw CXDException(E_POINTER);
    return *media;
}

// The resolution at which the device mode's lengths in dots were counted.
int DotsResolution(const ProviderCall& call, const DriverDevMode& devMode)
{
    return call.DotsYResolution().value_or(devMode.Public.dmYResolution);
}

class CMediaSizeHandler final : public CFeatureHandlerT<MediaSizeSettings> {
    MediaSizeSettings DevModeToRecord(ProviderCall& call, const DriverDevMode& devMode) const override
    {
        const auto& [publicPart, settings] = devMode;
        const CountedDots feed{settings.Feed, DotsResolution(call, devMode)};
        MediaSizeSettings record;
        record.Set(MediumOf(devMode, call.AllMedia()), settings.LabelLength * kMicronsPerTenthMm,
                   static_cast<std::uint32_t>(DotsToMicrons(feed, kMicronsPerTenthMm)));
        record.FeedDots = feed;
        record.OrientationIndex = publicPart.dmOrientation == DMORIENT_LANDSCAPE ? kLandscapeRow : kPortraitRow;
        record.RotateIndex = settings.RotateDegree == kRotatedDegrees ? kOnRow : kOffRow;
        record.UnitIndex = settings.Unit == LengthUnit::Inch ? kInchRow : kMillimetreRow;
        record.Adjusted4Inch = settings.Adjust4Inch == 1;
        return record;
    }

    void PrintTicketToRecord(ProviderCall& call, MediaSizeSettings& record) const override
    {
        ReadMediaSizeFromTicket(call.Ticket(), record, call.AllMedia(), call.Model());
    }

    // What the ticket leaves as it was keeps its bytes: the form's name, the length and its dots, and the feed.
    void RecordToDevMode(ProviderCall& call, const MediaSizeSettings& record, DriverDevMode& devMode) const override
    {
        const int dpi = ConvertedYResolution(call, devMode);
        const std::uint32_t lengthTenthMm = record.LengthMicrons / kMicronsPerTenthMm;
        const bool inches = record.UnitIndex == kInchRow;
        const std::wstring& name = inches ? record.Media.DisplayName : record.Media.Name;

        auto& [publicPart, settings] = devMode;
        const bool sameUnit = inches == (settings.Unit == LengthUnit::Inch);
        const bool sameForm = sameUnit && record.PaperId() == static_cast<std::uint16_t>(publicPart.dmPaperSize);
        const bool sameLength = sameUnit && lengthTenthMm == settings.LabelLength;
        // The dots that a merge counted for the length stay while the length and the resolution do.
        const bool sameDots = lengthTenthMm == settings.LabelLength && dpi == DotsResolution(call, devMode) &&
                              settings.Length == LabelLengthToDots(lengthTenthMm, dpi);
        publicPart.dmPaperSize = static_cast<short>(record.PaperId());
        publicPart.dmPaperWidth = static_cast<short>(record.Media.WidthTenthMm);
        publicPart.dmPaperLength = static_cast<short>(lengthTenthMm);
        publicPart.dmOrientation = record.OrientationIndex == kLandscapeRow ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        // Half a name could be another medium's.
        if (!sameForm)
            CopyWideField(publicPart.dmFormName, name.size() < CCHFORMNAME ? name : L"");
        settings.SplitCount = static_cast<std::uint8_t>(record.Media.SplitCount);
        settings.LabelLength = lengthTenthMm;
        if (!sameLength)
            settings.DisplayLength = lengthTenthMm;
        if (!sameDots)
            settings.Length = TenthMmToDots(lengthTenthMm, dpi);
        const std::int64_t feed =
            record.FeedDots ? record.FeedDots->At(dpi) : MicronsToDots(record.HeightOffsetMicrons, dpi);
        settings.Feed = static_cast<std::uint16_t>(std::clamp<std::int64_t>(feed, 0, UINT16_MAX));
        settings.RotateDegree = record.RotateIndex == kOnRow ? kRotatedDegrees : 0;
        settings.Unit = inches ? LengthUnit::Inch : LengthUnit::Millimetre;
    }

    void RecordToPrintTicket(ProviderCall& call, const MediaSizeSettings& record) const override
    {
        WriteMediaSize(call.Ticket(), record, call.Model());
    }

    void Advertise(ProviderCall& call, CPrintSchemaDocument& capabilities) const override
    {
        WriteMediaSizeCapabilities(call, capabilities);
    }

    std::optional<MediaSizeSettings> FindConflict(ProviderCall& call) const override
    {
        MediaSizeSettings record;
        if (ReadMediaSizeFromTicket(call.Ticket(), record, call.AllMedia(), call.Model()) == S_OK)
            return std::nullopt;
        return record;
    }
};

} // namespace

UniqueHandler MakeMediaSizeHandler()
{
    return std::make_unique<CMediaSizeHandler>();
}
