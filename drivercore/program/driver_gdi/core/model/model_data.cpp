/*
 * Builds the context of a printer model: its block, its media records with the dot corrections
 * applied, and a table with one entry per record and a terminator. QueryModelData takes both
 * answers from one CompanionQuery, and MakeModelContext corrects the records before building the
 * table, because the entries copy them. Records and Table share their indices, so an index found
 * in one is used in the other.
 */
#include "core/model/model_data.h"

#include <algorithm>
#include <cstring>

namespace {

// Adds dots at both ends and scales the size in 0.1 mm with them.
void Grow(MediaExtent& extent, int dotsPerEnd)
{
    const std::int64_t dots = extent.Dots + 2 * dotsPerEnd;
    // Needs the old dot count, so it comes before Dots is replaced. 100 units on 300 dots with 4
    // dots per end become 308 dots: 100 * 308 * 10 / 300 is 1026, plus 5 and divided by 10 gives
    // 103.
    if (extent.Dots != 0)
        extent.TenthMm = static_cast<std::int16_t>((extent.TenthMm * dots * 10 / extent.Dots + 5) / 10);
    extent.Dots = static_cast<std::int16_t>(dots);
}

void CorrectWidth(MediaRecord& record, std::uint16_t headWidthDots)
{
    // A positive correction widens the medium and its side margin. A negative one shifts the head
    // range: a start of 10 with -4 becomes 6, the end grows by 4 and the correction is used up. A
    // start of 3 with -5 stops at 0 and leaves -2.
    const int correction = record.WidthCorrectionDots;
    if (correction > 0) {
        Grow(record.Width, correction);
        record.SideMarginDots = static_cast<std::int16_t>(record.SideMarginDots + correction);
    } else if (record.HeadStartDots + correction >= 0) {
        record.HeadEndDots -= correction;
        record.HeadStartDots += correction;
        record.WidthCorrectionDots = 0;
    } else {
        // The printable width moves to the end of the head; the rest is left to the printing side.
        record.WidthCorrectionDots = static_cast<std::int16_t>(record.HeadStartDots + correction);
        record.HeadStartDots = 0;
        record.HeadEndDots = headWidthDots - record.Width.PrintableDots;
    }
}

void CorrectLength(MediaRecord& record)
{
    const int correction = record.LengthCorrectionDots;
    // Only a positive length correction is applied. An endless medium, with no length in dots,
    // gets the larger end margin but stays endless.
    if (correction <= 0)
        return;
    record.EndMarginDots = static_cast<std::int16_t>(record.EndMarginDots + correction);
    if (record.Length.Dots != 0)
        Grow(record.Length, correction);
}

MediaTableEntry MakeEntry(const MediaRecord& record, std::uint16_t index, bool hasTapeCategories)
{
    const bool swapped = record.HasFlag(MediaFlag::kSwapped);
    MediaTableEntry entry{};
    entry.Index = index;
    // Otherwise both categories keep the 0 from the initialization.
    if (hasTapeCategories && (record.Kind == MediaKind::Tape || record.Kind == MediaKind::CutTape)) {
        entry.TapeCategory = 1;
        entry.SubCategory = record.Kind == MediaKind::Tape ? 1 : 2;
    }
    entry.PaperId = record.PaperId;
    // Swapping affects only the entry's own sizes and orientation; entry.Record keeps the record
    // unswapped.
    entry.Width = swapped ? record.Length : record.Width;
    entry.Length = swapped ? record.Width : record.Length;
    entry.HeadEndDots = record.HeadEndDots;
    entry.SplitCount = record.SplitCount;
    entry.Orientation = swapped ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    entry.Record = record;
    return entry;
}

} // namespace

std::span<const MediaTableEntry> ModelContext::Group(std::int64_t firstMediaIndex) const
{
    if (firstMediaIndex < 0 || firstMediaIndex >= std::ssize(Records))
        return {};
    // The terminator is cut off first, so neither a group nor EntryAt can hand it out.
    return std::span(Table).first(Records.size()).subspan(firstMediaIndex);
}

const MediaTableEntry* ModelContext::EntryAt(std::int64_t firstMediaIndex, std::int64_t position) const
{
    const auto group = Group(firstMediaIndex);
    return position >= 0 && position < std::ssize(group) ? &group[position] : nullptr;
}

const MediaTableEntry* ModelContext::EntryOfPaper(std::uint16_t paperId) const
{
    const auto index = FindMediaRecord(*this, paperId);
    return index ? &Table[*index] : nullptr;
}

void AdjustMediaRecords(std::span<MediaRecord> records, std::uint16_t headWidthDots)
{
    for (MediaRecord& record : records) {
        CorrectWidth(record, headWidthDots);
        CorrectLength(record);
    }
}

MediaTable BuildMediaTable(const MediaRecords& records, std::uint8_t modelKind)
{
    // The table uses the records' memory resource, which therefore has to outlive the context.
    MediaTable table(records.size() + 1, records.get_allocator());
    for (std::size_t index = 0; index < records.size(); ++index)
        table[index] = MakeEntry(records[index], index, modelKind == '0' || modelKind == '3');
    // The extra last element marks the end. A query accepts at most 0xFFFF records, so their
    // indices stop at 0xFFFE and never reach the terminator's 0xFFFF.
    std::memset(&table.back(), 0xFF, sizeof(MediaTableEntry));
    return table;
}

std::optional<ModelContext> MakeModelContext(const ModelBlock& block, MediaRecords records)
{
    // A failed media query arrives as an empty list and ends here.
    if (records.empty())
        return std::nullopt;
    AdjustMediaRecords(records, static_cast<std::uint16_t>(block.HeadWidthDots));
    MediaTable table = BuildMediaTable(records, block.Kind());
    return ModelContext{block, std::move(records), std::move(table)};
}

std::optional<ModelContext> QueryModelData(std::pmr::memory_resource& heap, const SpoolerPrinter& printer)
{
    const CompanionQuery query(printer);
    const auto block = query.Block();
    if (!block)
        return std::nullopt;
    return MakeModelContext(*block, query.Records(&heap));
}

std::optional<ModelContext> CreateModelContext(const SpoolerPrinter& printer)
{
    return QueryModelData(*std::pmr::new_delete_resource(), printer);
}

std::optional<std::uint16_t> FindMediaRecord(const ModelContext& model, std::uint16_t paperId)
{
    // Where several records share an id, the first one is taken.
    const auto found = std::ranges::find(model.Records, paperId, &MediaRecord::PaperId);
    if (found == model.Records.end())
        return std::nullopt;
    return found - model.Records.begin();
}
