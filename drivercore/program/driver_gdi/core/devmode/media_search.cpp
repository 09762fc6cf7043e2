#include "core/devmode/media_search.h"

#include "core/base/lengths.h"
#include "core/devmode/conversion.h"
#include "core/model/media_limits.h"

#include <algorithm>
#include <ranges>

namespace {

// Applications round sizes through inches, so a medium matches within about a millimetre.
constexpr int kLengthToleranceTenthMm = 7;
constexpr int kWidthToleranceTenthMm = 10;

bool FitsLength(std::int16_t lengthTenthMm, const DEVMODEW& paper)
{
    return std::abs(lengthTenthMm - paper.dmPaperLength) <= kLengthToleranceTenthMm;
}

bool FitsWidth(const MediaTableEntry& entry, const DEVMODEW& paper)
{
    return std::abs(entry.Width.TenthMm - paper.dmPaperWidth) <= kWidthToleranceTenthMm;
}

bool GivesSize(const DEVMODEW& paper)
{
    return (paper.dmFields & DM_PAPERLENGTH) != 0 && (paper.dmFields & DM_PAPERWIDTH) != 0;
}

// An application that gives the job header's category word always means category 0.
std::uint8_t CategoryOf(const PrivateDevMode& settings)
{
    return settings.JobHeader.Gives(JobField::kCategoryWord) ? 0 : settings.TapeCategory;
}

struct EndlessMatch {
    std::optional<int> Holding; // of that width, else the narrowest that is wider
    int Widest = 0;
};

// The media of one group and one tape category.
class GroupSearch {
public:
    GroupSearch(const MediaCatalog& catalog, const DriverDevMode& groupOwner, std::uint8_t category)
        : model_(catalog.Model), group_(catalog.Model.Group(groupOwner.Private.FirstMediaIndex)),
          labels_(catalog.Labels), category_(category),
          adjusted4Inch_(groupOwner.Private.Adjust4Inch == 1 &&
                         Offers4InchAdjustment(catalog.Model.Block.CapabilityWordA)),
          cropPrinting_(IsCropOn(groupOwner.Private.CropPrint))
    {
    }

    std::optional<int> ById(std::uint32_t paperId) const
    {
        return First([=](const MediaTableEntry& entry) { return entry.PaperId == paperId; });
    }

    std::optional<int> BySize(const DEVMODEW& paper) const
    {
        return First([&](const MediaTableEntry& entry) {
            return GivesSize(paper) && TakesPages(entry) && FitsLength(entry.Length.TenthMm, paper) &&
                   FitsWidth(entry, paper);
        });
    }

    // The base medium of the first of the formats that has the paper's size.
    std::optional<int> ByLabelFormatSize(const DEVMODEW& paper, auto&& formats) const
    {
        for (const LabelFormatRecord& format : formats) {
            const auto length = static_cast<std::int16_t>(HundredthMmToTenthMm(format.LengthHundredthMm));
            if (!GivesSize(paper) || format.TapeCategory != category_ || !FitsLength(length, paper))
                continue;
            // The format's category counts here, not its medium's.
            const auto base = std::ranges::find_if(group_, [&](const MediaTableEntry& entry) {
                return entry.PaperId == format.BasePaperId && FitsWidth(entry, paper);
            });
            if (base != group_.end())
                return base - group_.begin();
        }
        return std::nullopt;
    }

    EndlessMatch ByEndlessWidth(const DEVMODEW& paper) const;

    // The medium of that index where it takes a page of the paper's size: its width, and its length where it has one.
    std::optional<int> Holding(std::uint16_t mediaIndex, const DEVMODEW& paper) const
    {
        return First([&](const MediaTableEntry& entry) {
            return entry.Index == mediaIndex && TakesPages(entry) && FitsWidth(entry, paper) &&
                   (!entry.HasFixedSize() || FitsLength(entry.Length.TenthMm, paper));
        });
    }

    // Of a 4-inch medium's two variants, the one that the device mode's adjustment asks for, as its tickets and the
    // windows take it.
    int AskedVariant(int position) const
    {
        if (position < 0 || position >= std::ssize(group_))
            return position;
        const MediaRecord& record = group_[position].Record;
        const MediaTableEntry* twin = model_.EntryAt(0, record.AlternateEntry);
        if (!twin || !record.HasFlag(adjusted4Inch_ ? MediaFlag::kOrdinary4Inch : MediaFlag::kAdjusted4Inch))
            return position;
        return ById(twin->PaperId).value_or(position);
    }

    // The passes that are tried for the device mode itself and for the user's stored one.
    std::optional<MediaMatch> ByPaper(std::uint16_t paperId, std::optional<int> customSizeMatch) const
    {
        auto position = ById(paperId);
        if (!position)
            position = customSizeMatch;
        if (position)
            return MediaMatch{*position, nullptr, std::nullopt};

        const int labelIndex = paperId - kFirstLabelFormatPaperId;
        if (labelIndex < 0 || labelIndex >= std::ssize(labels_))
            return std::nullopt;
        position = ById(labels_[labelIndex].BasePaperId);
        if (!position)
            return std::nullopt;
        return MediaMatch{*position, nullptr, labelIndex};
    }

private:
    // The page for crop printing holds a page of its size only while crop printing is on.
    bool TakesPages(const MediaTableEntry& entry) const
    {
        return cropPrinting_ || !entry.Record.HasFlag(MediaFlag::kCropPrintOnly);
    }

    std::optional<int> First(auto matches) const
    {
        for (int position = 0; position < std::ssize(group_); ++position) {
            if (group_[position].TapeCategory == category_ && matches(group_[position]))
                return position;
        }
        return std::nullopt;
    }

    const ModelContext& model_;
    std::span<const MediaTableEntry> group_;
    std::span<const LabelFormatRecord> labels_;
    std::uint8_t category_;
    bool adjusted4Inch_;
    bool cropPrinting_;
};

EndlessMatch GroupSearch::ByEndlessWidth(const DEVMODEW& paper) const
{
    EndlessMatch match;
    if ((paper.dmFields & DM_PAPERWIDTH) == 0)
        return match;

    // Split media only count when they are made of strips of the widest tape met so far.
    int widestTapeDots = 0;
    for (int position = 0; position < std::ssize(group_); ++position) {
        const MediaTableEntry& entry = group_[position];
        if (entry.TapeCategory != category_ || entry.HasFixedSize())
            continue;
        if (entry.SplitCount == 0) {
            if (FitsWidth(entry, paper))
                return {position, match.Widest};
            widestTapeDots = std::max<int>(widestTapeDots, entry.Width.PrintableDots);
        } else if (widestTapeDots == 0 || entry.Width.PrintableDots != widestTapeDots * (entry.SplitCount + 1)) {
            continue;
        }

        const int width = entry.Width.TenthMm;
        if (paper.dmPaperWidth <= width && (!match.Holding || group_[*match.Holding].Width.TenthMm > width))
            match.Holding = position;
        if (width > group_[match.Widest].Width.TenthMm)
            match.Widest = position;
    }
    return match;
}

std::optional<MediaMatch> SearchPaper(const DriverDevMode& devMode, std::uint16_t paperId, std::uint8_t category,
                                      const MediaCatalog& catalog)
{
    const bool custom = devMode.Public.dmPaperSize == kCustomPaperId;
    return GroupSearch(catalog, devMode, category)
        .ByPaper(paperId, custom ? MatchUserSizeMedia(devMode, catalog) : std::nullopt);
}

std::optional<MediaMatch> SearchStoredPaper(std::uint8_t category, const MediaCatalog& catalog)
{
    const auto stored = UserDevMode(catalog.Printer);
    if (!stored)
        return std::nullopt;
    const ModelContext& model = catalog.Model;
    std::uint16_t paperId = stored->Public.dmPaperSize;
    if (!PaperIdInMediaList(model, paperId))
        paperId = model.Records[FindMediaRecord(model, catalog.DefaultPaperId).value_or(0)].PaperId;
    return SearchPaper(*stored, paperId, category, catalog);
}

} // namespace

MediaMatch FindMediaIndex(const DriverDevMode& devMode, const MediaCatalog& catalog)
{
    const std::uint8_t category = CategoryOf(devMode.Private);
    auto found = SearchPaper(devMode, devMode.Public.dmPaperSize, category, catalog);
    if (!found)
        found = SearchStoredPaper(category, catalog);

    MediaMatch match = found.value_or(MediaMatch{});
    if (!found) {
        const GroupSearch search(catalog, devMode, category);
        match.Position = search.ById(catalog.DefaultPaperId).value_or(search.ById(kFallbackPaperId).value_or(0));
    }
    match.Entry = catalog.Model.EntryAt(devMode.Private.FirstMediaIndex, match.Position);
    return match;
}

std::optional<int> MatchUserSizeMedia(const DriverDevMode& devMode, const MediaCatalog& catalog)
{
    const GroupSearch search(catalog, devMode, devMode.Private.TapeCategory);
    // The medium that a merge put the page on keeps it while the page's size fits it.
    auto position = search.Holding(devMode.Private.MediaIndex, devMode.Public);
    if (!position)
        position = search.BySize(devMode.Public);
    if (!position)
        position = search.ByLabelFormatSize(devMode.Public, catalog.Labels);
    if (!position)
        position = search.ByEndlessWidth(devMode.Public).Holding;
    return position ? std::optional(search.AskedVariant(*position)) : std::nullopt;
}

int ChooseUserSizeMedia(const DriverDevMode& devMode, const MediaCatalog& catalog)
{
    const GroupSearch search(catalog, devMode, CategoryOf(devMode.Private));
    auto position = search.ByLabelFormatSize(devMode.Public, catalog.Labels | std::views::reverse);
    if (!position)
        position = search.BySize(devMode.Public);
    if (!position) {
        const EndlessMatch endless = search.ByEndlessWidth(devMode.Public);
        position = endless.Holding.value_or(endless.Widest);
    }
    return search.AskedVariant(*position);
}

std::optional<DriverDevMode> UserDevMode(const SpoolerPrinter& printer)
{
    return printer.UserInfo() ? ConvertOnto(printer.UserInfo()->pDevMode, {}) : std::nullopt;
}
