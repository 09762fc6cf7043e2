#include "core/devmode/job_header.h"

#include "core/base/lengths.h"
#include "core/model/media_limits.h"

#include <algorithm>

namespace {

constexpr int kMaxSplitCount = 3;
constexpr int kRibbonMediaType = 3;

// Every header that the driver writes makes these valid, and one of the two forms of the feed.
constexpr std::uint16_t kAlwaysValidFields = JobField::kPaperId | JobField::kLength | JobField::kCategoryWord |
                                             JobField::kFlags | JobField::kSplitCount | JobField::kTapeBlock;

bool IsSplit(int splitCount)
{
    return splitCount >= 1 && splitCount <= kMaxSplitCount;
}

std::uint16_t JobSplitCountOf(std::uint8_t splitCount)
{
    return IsSplit(splitCount) ? splitCount + 1 : 1;
}

// A split medium is printed strip by strip on another one.
std::uint16_t PrintedPaperId(const MediaTableEntry& entry)
{
    return entry.SplitCount != 0 ? entry.Record.AlternatePaperId : entry.PaperId;
}

std::uint32_t EncodeJobFlags(const PrivateDevMode& settings, const ModelBlock& block)
{
    const auto flagIf = [](bool on, std::uint32_t flag) { return on ? flag : 0; };
    return flagIf(block.HasA(WordA::kCutEvery) && settings.CutEvery == 1, JobFlag::kCutEvery) |
           flagIf(settings.Mirror == 1, JobFlag::kMirror) |
           flagIf(block.HasA(WordA::kCutAtEnd) && settings.CutAtEnd == 0, JobFlag::kNoCutAtEnd) |
           flagIf(settings.RotateDegree == kRotatedDegrees, JobFlag::kRotated) |
           flagIf(settings.QualityMode == 1, JobFlag::kQualityMode) | flagIf(settings.TailCut == 1, JobFlag::kTailCut);
}

void DecodeJobFlags(PrivateDevMode& settings, const ModelBlock& block)
{
    const auto has = [flags = settings.JobHeader.JobFlags](std::uint32_t flag) { return (flags & flag) != 0; };
    if (block.HasA(WordA::kAutoCutByDefault))
        settings.AutoCut = 1;
    if (block.HasA(WordA::kCutEvery))
        settings.CutEvery = has(JobFlag::kCutEvery);
    if (block.HasA(WordA::kCutAtEnd))
        settings.CutAtEnd = !has(JobFlag::kNoCutAtEnd);
    settings.Mirror = has(JobFlag::kMirror);
    settings.RotateDegree = has(JobFlag::kRotated) ? kRotatedDegrees : 0;
    settings.QualityMode = has(JobFlag::kQualityMode);
    settings.TailCut = has(JobFlag::kTailCut);
}

// The flags that the application gave win; otherwise the settings do.
void SettleJobFlags(PrivateDevMode& settings, const JobHeader& given, const ModelBlock& block)
{
    if (given.Gives(JobField::kFlags)) {
        settings.JobHeader.JobFlags = given.JobFlags;
        DecodeJobFlags(settings, block);
    } else {
        settings.JobHeader.JobFlags = EncodeJobFlags(settings, block);
    }
}

// A feed given as a length counts in millimetres on its way to dots, and the printing side relies on that.
void TakeFeedAsLength(PrivateDevMode& settings, std::int64_t jobFeed, const ModelBlock& block)
{
    settings.FeedInDots = 0;
    settings.Feed =
        static_cast<std::uint16_t>((jobFeed * 100000 / kTenthMmPerInch * block.DefaultXDpi() + 5000) / 10000);
}

// Of a feed as a length the header only tells the greatest one from the medium's least.
void SetCoarseJobFeed(JobHeader& header, std::int64_t feed, const MediaTableEntry* medium, const ModelBlock& block)
{
    if (feed >= kMaxFeedTenthMm)
        header.JobFeed = kMaxFeedTenthMm;
    else if (medium)
        header.JobFeed = GetMinLengthTenthMm(medium->Record, block.DefaultYDpi());
}

void ApplyHeaderFeedRule(PrivateDevMode& settings, int yDpi, const MediaTableEntry* medium, const ModelBlock& block)
{
    constexpr std::int64_t kScale = 1000000;
    if (yDpi == 0)
        return;
    const std::int64_t scaledFeed = std::int64_t{settings.Feed} * 100000 / yDpi * kTenthMmPerInch;
    if (scaledFeed % kScale > kScale / 2)
        SetCoarseJobFeed(settings.JobHeader, scaledFeed / kScale, medium, block);
}

void MarkFeedForm(JobHeader& header, std::uint16_t form)
{
    header.OutputMask = (header.OutputMask & ~(JobField::kFeedAsLength | JobField::kFeedInDots)) | form;
}

void ApplyHeaderPaper(DriverDevMode& devMode, const MediaCatalog& catalog)
{
    PrivateDevMode& settings = devMode.Private;
    JobHeader& header = settings.JobHeader;
    if (header.Gives(JobField::kPaperId)) {
        const auto group = catalog.Model.Group(settings.FirstMediaIndex);
        const auto split = std::ranges::find_if(group, [&](const MediaTableEntry& entry) {
            return settings.SplitCount != 0 && entry.SplitCount == settings.SplitCount &&
                   entry.Record.AlternatePaperId == header.JobPaperId;
        });
        devMode.Public.dmPaperSize = static_cast<short>(split != group.end() ? split->PaperId : header.JobPaperId);
        return;
    }

    const short paperSize = devMode.Public.dmPaperSize;
    if (paperSize > kLastLabelFormatPaperId && paperSize < kFirstLabelFormatPaperId + std::ssize(catalog.Labels))
        return;
    if (const MediaTableEntry* medium = FindMediaIndex(devMode, catalog).Entry)
        header.JobPaperId = PrintedPaperId(*medium);
}

void ApplyHeaderFeed(DriverDevMode& devMode, const MediaTableEntry* medium, const ModelBlock& block)
{
    PrivateDevMode& settings = devMode.Private;
    JobHeader& header = settings.JobHeader;
    if (header.Gives(JobField::kFeedAsLength))
        TakeFeedAsLength(settings, header.JobFeed, block);

    if (header.Gives(JobField::kFeedInDots)) {
        settings.FeedInDots = 1;
        settings.Feed = header.JobFeed;
    } else if (settings.FeedInDots == 1) {
        MarkFeedForm(header, JobField::kFeedInDots);
        header.JobFeed = settings.Feed;
    } else if (devMode.Public.dmYResolution != 0) {
        MarkFeedForm(header, JobField::kFeedAsLength);
        ApplyHeaderFeedRule(settings, devMode.Public.dmYResolution, medium, block);
    }
}

void ApplyHeaderTape(PrivateDevMode& settings)
{
    const JobTapeBlock tape = settings.JobHeader.Tape;
    settings.JobHeader.TapeBlockSize = JobHeader::kSize;
    settings.TapeColor = tape.JobTapeColor;
    settings.InkColor = tape.JobInkColor;
    settings.TwoColorPrint = tape.JobTwoColorPrint;
    settings.TapeLength = tape.JobTapeLength;
    settings.TapeLengthLimit = tape.JobTapeLengthLimit;
}

void RebuildHeaderFeed(const DriverDevMode& input, PrivateDevMode& output, const MediaTableEntry* medium,
                       const ModelBlock& block)
{
    const JobHeader& given = input.Private.JobHeader;
    JobHeader& header = output.JobHeader;
    if (given.Gives(JobField::kFeedAsLength)) {
        header.OutputMask |= JobField::kFeedAsLength;
        SetCoarseJobFeed(header, given.JobFeed, medium, block);
        TakeFeedAsLength(output, given.JobFeed, block);
    }

    if (given.Gives(JobField::kFeedInDots)) {
        output.FeedInDots = 1;
        output.Feed = given.JobFeed;
    }
    if (given.Gives(JobField::kFeedInDots) || input.Private.FeedInDots == 1) {
        header.OutputMask |= JobField::kFeedInDots;
        header.JobFeed = output.Feed;
        return;
    }
    MarkFeedForm(header, JobField::kFeedAsLength);
    if (const int xDpi = block.DefaultXDpi(); xDpi != 0)
        header.JobFeed = static_cast<std::uint16_t>((std::int64_t{output.Feed} * 2540000 / xDpi + 50000) / 100000);
    // The merged feed is counted at the model's resolution, whatever the caller's public part says.
    ApplyHeaderFeedRule(output, block.DefaultYDpi(), medium, block);
}

void RebuildHeaderMedium(const JobHeader& given, PrivateDevMode& output, const MediaTableEntry* medium)
{
    JobHeader& header = output.JobHeader;
    if (given.Gives(JobField::kPaperId))
        header.JobPaperId = given.JobPaperId;
    else if (medium)
        header.JobPaperId = IsSplit(medium->SplitCount) ? medium->Record.AlternatePaperId : medium->PaperId;

    if (given.Gives(JobField::kSplitCount)) {
        header.JobSplitCount = given.JobSplitCount;
        output.SplitCount = given.JobSplitCount > 1 && medium ? medium->SplitCount : 0;
    } else {
        header.JobSplitCount = JobSplitCountOf(output.SplitCount);
    }

    const bool dieCut = medium && medium->Length.Dots != 0;
    if (!given.Gives(JobField::kLength) || !dieCut)
        header.JobLength = output.Length;
}

} // namespace

std::uint32_t TapeLengthLimitOf(const DriverDevMode& devMode, const ModelContext& model)
{
    const PrivateDevMode& settings = devMode.Private;
    const bool ribbon = settings.TapeColor >> 4 == kRibbonMediaType;
    // A custom page is printed on the reel of the medium that holds it.
    const MediaTableEntry* holder = devMode.Public.dmPaperSize == kCustomPaperId
                                        ? model.EntryAt(settings.FirstMediaIndex, settings.MediaIndex)
                                        : nullptr;
    const bool shortReel =
        devMode.Public.dmPaperSize == kShortReelPaperId || (holder && holder->PaperId == kShortReelPaperId);
    return ribbon || shortReel ? kShortReelDots : kLongReelDots;
}

void ApplyJobHeader(DriverDevMode& devMode, const MediaCatalog& catalog)
{
    PrivateDevMode& settings = devMode.Private;
    JobHeader& header = settings.JobHeader;
    if (!header.IsValid())
        return;

    if (header.Gives(JobField::kCategoryWord))
        settings.TapeCategory = 0;
    else
        header.JobCategoryWord = 0;
    SettleJobFlags(settings, header, catalog.Model.Block);
    if (header.Gives(JobField::kSplitCount))
        settings.SplitCount = IsSplit(header.JobSplitCount - 1) ? header.JobSplitCount - 1 : 0;
    else
        header.JobSplitCount = JobSplitCountOf(settings.SplitCount);
    ApplyHeaderPaper(devMode, catalog);

    const MediaTableEntry* medium = FindMediaIndex(devMode, catalog).Entry;
    ApplyHeaderFeed(devMode, medium, catalog.Model.Block);
    if (header.Gives(JobField::kTapeBlock))
        ApplyHeaderTape(settings);
    if (medium && settings.TapeCategory == 0) {
        settings.MediaIndex = medium->Index;
        settings.Category0MediaIndex = medium->Index;
    }
}

void RebuildJobHeader(const DriverDevMode& input, PrivateDevMode& output, const MediaCatalog& catalog)
{
    const JobHeader& given = input.Private.JobHeader;
    if (!given.IsValid())
        return;
    const MediaTableEntry* medium = FindMediaIndex(input, catalog).Entry;

    JobHeader& header = output.JobHeader;
    header.HeaderSize = JobHeader::kSize;
    header.InputMask = given.InputMask & (kAlwaysValidFields | JobField::kFeedAsLength);
    header.OutputMask = kAlwaysValidFields;
    header.JobCategoryWord = 0;
    if (given.Gives(JobField::kCategoryWord)) {
        header.JobCategoryWord = given.JobCategoryWord;
        output.TapeCategory = 0;
    }
    RebuildHeaderFeed(input, output, medium, catalog.Model.Block);
    RebuildHeaderMedium(given, output, medium);
    SettleJobFlags(output, given, catalog.Model.Block);
    if (given.Gives(JobField::kTapeBlock)) {
        const std::uint32_t limit = TapeLengthLimitOf(input, catalog.Model);
        header.Tape = given.Tape;
        header.Tape.JobTapeLengthLimit = limit;
        header.Tape.JobTapeLength = std::min(+given.Tape.JobTapeLength, limit);
    }
}

namespace {

void WriteJobHeader(DriverDevMode& devMode, const MediaTableEntry* medium, const ModelBlock& block)
{
    PrivateDevMode& settings = devMode.Private;
    JobHeader& header = settings.JobHeader;

    header.InputMask = 0;
    header.OutputMask =
        kAlwaysValidFields | (settings.FeedInDots != 0 ? JobField::kFeedInDots : JobField::kFeedAsLength);
    header.JobCategoryWord = 0;
    if (settings.FeedInDots != 0)
        header.JobFeed = settings.Feed;
    else
        ApplyHeaderFeedRule(settings, devMode.Public.dmYResolution, medium, block);

    header.JobPaperId = devMode.Public.dmPaperSize;
    header.JobSplitCount = 1;
    if (medium && (devMode.Public.dmPaperSize != kCustomPaperId || medium->SplitCount <= kMaxSplitCount)) {
        header.JobPaperId = PrintedPaperId(*medium);
        header.JobSplitCount = medium->SplitCount + 1;
    }

    header.JobLength = settings.Length;
    header.JobFlags = EncodeJobFlags(settings, block);
    header.Tape.JobTapeLength = settings.TapeLength;
    header.Tape.JobTapeLengthLimit = settings.TapeLengthLimit;
    header.Tape.JobInkColor = settings.InkColor;
    header.Tape.JobTapeColor = settings.TapeColor;
}

} // namespace

void SyncJobHeader(DriverDevMode& devMode, const MediaCatalog& catalog)
{
    const ModelBlock& block = catalog.Model.Block;
    PrivateDevMode& settings = devMode.Private;
    settings.Length = LabelLengthToDots(static_cast<std::int32_t>(settings.LabelLength), block.DefaultXDpi());
    WriteJobHeader(devMode, FindMediaIndex(devMode, catalog).Entry, block);
}

MediaMatch PointAtConvertedMedium(DriverDevMode& devMode, const MediaCatalog& catalog)
{
    const MediaMatch match = FindMediaIndex(devMode, catalog);
    if (const MediaTableEntry* medium = match.Entry) {
        PrivateDevMode& settings = devMode.Private;
        settings.MediaIndex = medium->Index;
        if (medium->TapeCategory == 0)
            settings.Category0MediaIndex = medium->Index;
        settings.LabelFormatIndex = match.LabelIndex ? static_cast<std::uint8_t>(*match.LabelIndex + 1) : 0;
    }
    return match;
}

void WriteConvertedJobHeader(DriverDevMode& devMode, const MediaMatch& match, const ModelBlock& block)
{
    WriteJobHeader(devMode, match.Entry, block);
}
