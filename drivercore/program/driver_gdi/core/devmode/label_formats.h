// The label-format file: the user's named label sizes, each based on one of the model's media. The label-format tool
// edits it. A missing, unreadable or malformed file simply holds no formats.
#pragma once

#include "core/devmode/paper_ids.h"
#include "core/spooler/spooler_printer.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#pragma pack(push, 2)
struct LabelFormatHeader {
    char Version[4];
    std::uint16_t RecordCount;
    std::uint32_t RecordSize;
};

struct LabelFormatRecord {
    char Name[128]; // ANSI
    std::uint16_t TapeCategory;
    std::uint32_t BasePaperId;
    std::uint32_t LengthHundredthMm;
    std::uint32_t MarginHundredthMm;

    // Lists go by the low byte; only the matching of sizes compares the whole word.
    bool IsListedIn(std::uint8_t category) const { return static_cast<std::uint8_t>(TapeCategory) == category; }
};
#pragma pack(pop)
static_assert(sizeof(LabelFormatHeader) == 10);
static_assert(offsetof(LabelFormatHeader, RecordSize) == 6);
static_assert(sizeof(LabelFormatRecord) == 142);
static_assert(offsetof(LabelFormatRecord, TapeCategory) == 128);
static_assert(offsetof(LabelFormatRecord, BasePaperId) == 130);
static_assert(offsetof(LabelFormatRecord, MarginHundredthMm) == 138);

inline constexpr std::size_t kMaxLabelFormats = 23;

using LabelFormats = std::vector<LabelFormatRecord>;

// Among the file's first kMaxLabelFormats records, those of the category, or all.
LabelFormats ReadLabelFormatRecords(std::optional<std::uint8_t> category, const std::wstring& path);
LabelFormats ReadLabelFormatsFiltered(std::optional<std::uint8_t> category, const SpoolerPrinter& printer);
// All of them; nothing while the file is there but cannot be read, as while another program holds it.
std::optional<LabelFormats> ReadLabelFormatsUnlessHeld(const SpoolerPrinter& printer);

inline LabelFormats ReadLabelFormats(const std::wstring& path)
{
    return ReadLabelFormatRecords(std::nullopt, path);
}

// The default settings' reader: it trusts the header's count alone, and refuses a file with room for more records.
std::optional<LabelFormats> LoadLabelFormats(const SpoolerPrinter& printer);

// The content of a file with these formats.
std::vector<std::byte> CreateLabelFormatFile(std::span<const LabelFormatRecord> formats);

// A save that fails leaves the earlier file as it was.
void SaveLabelFormats(std::span<const LabelFormatRecord> formats, const SpoolerPrinter& printer);
