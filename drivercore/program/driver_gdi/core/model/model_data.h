// The data of one printer model: its block, its corrected media records and the media table built from them.
#pragma once

#include "core/model/companion_query.h"

#include <span>

#pragma pack(push, 2)
struct MediaTableEntry {
    std::uint16_t Index;
    std::uint8_t TapeCategory;
    std::uint8_t SubCategory;
    std::uint16_t PaperId;
    MediaExtent Width; // the record's two extents, exchanged when it is flagged as swapped
    MediaExtent Length;
    std::uint8_t Reserved22[2];
    std::uint32_t HeadEndDots;
    std::uint8_t SplitCount;
    std::uint8_t Reserved29[11];
    std::uint16_t Orientation; // DMORIENT_LANDSCAPE when swapped
    MediaRecord Record;
    std::uint8_t Reserved314[2];

    bool HasFixedSize() const { return Length.TenthMm != 0; }
};
#pragma pack(pop)
static_assert(sizeof(MediaTableEntry) == 316);
static_assert(offsetof(MediaTableEntry, Length) == 14);
static_assert(offsetof(MediaTableEntry, HeadEndDots) == 24);
static_assert(offsetof(MediaTableEntry, SplitCount) == 28);
static_assert(offsetof(MediaTableEntry, Record) == 42);

// One entry per record, then one of 0xFF bytes.
using MediaTable = std::pmr::vector<MediaTableEntry>;

// There is always at least one medium.
struct ModelContext {
    ModelBlock Block;
    MediaRecords Records;
    MediaTable Table;

    // The entries from an index on, without the terminating one; none for an index outside the table.
    std::span<const MediaTableEntry> Group(std::int64_t firstMediaIndex = 0) const;

    // Indexes come from device modes, so null is the answer to one outside the table.
    const MediaTableEntry* EntryAt(std::int64_t firstMediaIndex, std::int64_t position) const;

    // The first entry with that id, or null.
    const MediaTableEntry* EntryOfPaper(std::uint16_t paperId) const;
};

// Of a block and the uncorrected records that the companion module answered for it; nothing without records.
std::optional<ModelContext> MakeModelContext(const ModelBlock& block, MediaRecords records);

std::optional<ModelContext> QueryModelData(std::pmr::memory_resource& heap, const SpoolerPrinter& printer);

// The same on the ordinary heap.
std::optional<ModelContext> CreateModelContext(const SpoolerPrinter& printer);

// The index of the first record with that id.
std::optional<std::uint16_t> FindMediaRecord(const ModelContext& model, std::uint16_t paperId);

inline bool PaperIdInMediaList(const ModelContext& model, std::uint16_t paperId)
{
    return FindMediaRecord(model, paperId).has_value();
}

// A continuous strip of die-cut labels: every rule treats such a medium as one of fixed size.
inline bool IsContinuousMedia(const MediaRecord& record)
{
    return record.KindWithoutFlags() == MediaKind::DieCut;
}

void AdjustMediaRecords(std::span<MediaRecord> records, std::uint16_t headWidthDots);
MediaTable BuildMediaTable(const MediaRecords& records, std::uint8_t modelKind);
