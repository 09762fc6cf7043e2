#include "printticket/handlers/media_size_ticket.h"

#include "core/model/media_limits.h"
#include "platform/print_ticket_interface.h"
#include "printticket/handlers/media_size_features.h"

#include <algorithm>

namespace {

constexpr Keyword kMediaSizeData = Private(L"PageMediaSizeData");
constexpr Keyword kPaperType = Private(L"PaperType");

// By EPaperTypeOption.
constexpr const wchar_t* kPaperTypeKeywords[] = {L"ContinuousLengthTape", L"DiecutLabel", L"HeatShrinkTube", L"PVCTube",
                                                 L"DiecutFlag"};

EPaperTypeOption FindPaperTypeOption(std::wstring_view keyword)
{
    for (std::size_t index = 0; index < std::size(kPaperTypeKeywords); ++index) {
        if (IsSameText(keyword, kPaperTypeKeywords[index]))
            return static_cast<EPaperTypeOption>(index);
    }
    return EPaperTypeOption::DiecutLabel;
}

// An empty medium when the list lacks it.
MediaEntry DefaultMedium(const MediaList& list)
{
    const MediaEntry* media = list.FindMediaById(list.Model().DefaultPaperId());
    return media ? *media : MediaEntry{};
}

std::uint32_t DefaultLengthMicrons(const MediaList& list)
{
    return list.Model().DefaultPaperLength() * kMicronsPerTenthMm;
}

std::uint32_t EndMarginMicrons(const MediaEntry& media)
{
    return media.EndMarginTenthMm * kMicronsPerTenthMm;
}

// A medium of fixed size has its own length and feed, whatever the ticket says; any other has a length within its
// bounds, as a merge keeps it.
std::uint32_t UsableLength(std::optional<std::int32_t> microns, const MediaEntry& media, const MediaList& list)
{
    if (!HasFreeLength(media))
        return media.LengthTenthMm * kMicronsPerTenthMm;
    if (!microns || *microns < 0)
        return DefaultLengthMicrons(list);
    const std::int64_t least = std::int64_t{media.MinLengthTenthMm} * kMicronsPerTenthMm;
    const std::int64_t most = std::int64_t{media.MaxLengthTenthMm} * kMicronsPerTenthMm;
    return static_cast<std::uint32_t>(std::min(std::max<std::int64_t>(*microns, least), most));
}

std::uint32_t UsableFeed(std::optional<std::int32_t> microns, const MediaEntry& media)
{
    if (!HasFreeLength(media) || !microns || *microns < 0)
        return EndMarginMicrons(media);
    return std::min(*microns, kFeedParameter.Max);
}

// The default medium comes with its own length where it has one.
void SetDefaultMediaSize(MediaSizeSettings& settings, const MediaList& list)
{
    const MediaEntry media = DefaultMedium(list);
    settings.Set(media, UsableLength(std::nullopt, media, list), EndMarginMicrons(media));
}

// A ticket read by itself starts from the defaults: the default medium, and the adjustment where the model offers it.
HeldMedium HeldBy(const MediaSizeSettings& settings, const MediaList& list)
{
    if (settings.PaperId() != 0)
        return {&settings.Media, settings.Adjusted4Inch};
    const bool adjusted = Offers4InchAdjustment(list.Model().CapabilityWordA());
    const MediaEntry* media = list.FindMediaById(list.Model().DefaultPaperId());
    return {media ? &list.VariantFor(*media, adjusted) : nullptr, adjusted};
}

// Whether the medium is the record's own, and one whose length and feed the job decides.
bool IsOwnOfFreeLength(const MediaSizeSettings& settings, const MediaEntry& media)
{
    return media.MediaId == settings.PaperId() && HasFreeLength(media);
}

bool IsAsGiven(std::uint32_t used, std::optional<std::int32_t> given)
{
    return given && std::cmp_equal(used, *given);
}

// An option that cannot be read may still describe its medium by size. A variant that the list leaves out is read as
// its twin, as in a device mode.
const MediaEntry* FindNamedMedium(const CPrintSchemaDocument& ticket, const MediaList& list)
{
    try {
        const auto option = ticket.GetSelectedOption(kPageMediaSize);
        return option ? FindMediaOrTwinByOptionName(list, option->Name) : nullptr;
    } catch (const CXDException&) {
        return nullptr;
    }
}

// Where the job decides the length, the feed stands in its parameter; a medium of fixed size has it in its option,
// and a ticket of another writer may give it as a parameter all the same.
std::optional<std::int32_t> ReadFeed(const CPrintSchemaDocument& ticket, const MediaEntry& media)
{
    if (!HasFreeLength(media)) {
        if (const auto feed = ticket.GetScoredPropertyInt(kPageMediaSize, kMediaSizeHeightOffset))
            return feed;
    }
    return ticket.GetIntValue(ticket.NewQuery().AppendParameterInit(kFeedParameter.Name));
}

// A number that is there but cannot be read is no reason to refuse the ticket: it reads as this instead.
std::optional<std::int32_t> ReadNumber(auto read, std::optional<std::int32_t> unreadable)
{
    try {
        return read();
    } catch (const CXDException&) {
        return unreadable;
    }
}

constexpr HRESULT ReadingResult(bool asGiven)
{
    return asGiven ? S_OK : S_PT_CONFLICT_RESOLVED;
}

} // namespace

HRESULT ReadPageMediaSize(const CPrintSchemaDocument& ticket, MediaSizeSettings& settings, const MediaList& list)
{
    // An unreadable length is taken as a missing one, an unreadable feed as none at all.
    const auto height =
        ReadNumber([&] { return ticket.GetScoredPropertyInt(kPageMediaSize, kMediaSizeHeight); }, std::nullopt);
    if (const MediaEntry* media = FindNamedMedium(ticket, list)) {
        const auto feed = ReadNumber([&] { return ReadFeed(ticket, *media); }, 0);
        // The device mode's own medium keeps the length and the feed that the ticket leaves out.
        const bool own = IsOwnOfFreeLength(settings, *media);
        settings.SetMedium(*media, height || !own ? UsableLength(height, *media, list) : settings.LengthMicrons);
        if (feed || !own)
            settings.SetFeed(UsableFeed(feed, *media));
        return ReadingResult(IsAsGiven(settings.LengthMicrons, height) &&
                             IsAsGiven(settings.HeightOffsetMicrons, feed));
    }

    const auto width =
        ReadNumber([&] { return ticket.GetScoredPropertyInt(kPageMediaSize, kMediaSizeWidth); }, std::nullopt);
    if (!width || !height) {
        // Such a ticket says nothing of the medium, so a device mode keeps its own with its length and feed.
        if (settings.PaperId() == 0)
            SetDefaultMediaSize(settings, list);
        return S_PT_CONFLICT_RESOLVED;
    }
    if (const MediaEntry* media = list.FindMediaBySize(*width, *height, HeldBy(settings, list))) {
        const bool keepsFeed = IsOwnOfFreeLength(settings, *media);
        settings.SetMedium(*media, UsableLength(height, *media, list));
        if (!keepsFeed)
            settings.SetFeed(EndMarginMicrons(*media));
        return ReadingResult(IsAsGiven(settings.LengthMicrons, height));
    }
    SetDefaultMediaSize(settings, list);
    return S_PT_CONFLICT_RESOLVED;
}

HRESULT ReadMediaSizeFromTicket(const CPrintSchemaDocument& ticket, MediaSizeSettings& settings, const MediaList& list,
                                const ModelCapabilities& model)
{
    const bool mediumAsGiven = ReadPageMediaSize(ticket, settings, list) == S_OK;
    const bool hasOrientation = ReadOption(ticket, kOrientation, settings.OrientationIndex) != S_FALSE;
    // The model's own tickets have no rotation where it cannot rotate.
    const bool hasRotation =
        ReadOption(ticket, kRotateImage, settings.RotateIndex) != S_FALSE || !kRotateImage.IsOffered(model);
    const bool hasUnit = ReadOption(ticket, kUnit, settings.UnitIndex) != S_FALSE;

    const auto paperType = ticket.GetValue(ticket.NewQuery().AppendProperty(kMediaSizeData).AppendProperty(kPaperType));
    settings.PaperType = paperType ? FindPaperTypeOption(*paperType) : ToPaperTypeOption(DefaultMedium(list));
    return ReadingResult(mediumAsGiven && hasOrientation && hasRotation && hasUnit && paperType);
}

void WriteMediaSize(CPrintSchemaDocument& ticket, const MediaSizeSettings& settings, const ModelCapabilities& model)
{
    ticket.DeleteFeature(kPageMediaSize);
    const FeatureElements size =
        ticket.SetFeatureOption(kPageMediaSize, Private(MakeMediaOptionName(settings.PaperId()).Text()));
    AddMediaSizes(ticket, *size.Option, settings.Media);
    ticket.AppendToRoot(size.Feature);
    const bool freeLength = HasFreeLength(settings.Media);
    WriteParameter(ticket, kLengthParameter, settings.LengthMicrons, freeLength);
    WriteParameter(ticket, kFeedParameter, settings.HeightOffsetMicrons, freeLength);

    WriteOption(ticket, model, kOrientation, settings.OrientationIndex);
    WriteOption(ticket, model, kRotateImage, settings.RotateIndex);
    WriteOption(ticket, model, kUnit, settings.UnitIndex);

    ticket.RemoveProperty(kMediaSizeData);
    const DomElement data = ticket.CreateProperty(kMediaSizeData);
    const wchar_t* paperType = kPaperTypeKeywords[static_cast<std::size_t>(ToPaperTypeOption(settings.Media))];
    AppendChild(*data, ticket.CreatePropertyWithValue(kPaperType, kStringType, paperType));
    ticket.AppendToRoot(data);
}
