/*
 * Reads the label-format file into a vector of records and writes it back as one header followed
 * by packed records. Two read paths share RecordsOf: ReadRecordsOfFile checks version and record
 * size and can filter by category, while LoadLabelFormats maps the file and checks only its size.
 * Saving builds the whole content in memory before the file is replaced.
 */
#include "core/devmode/label_formats.h"

#include "core/base/bytes.h"
#include "core/base/files.h"
#include "core/base/strings.h"
#include "core/setup/setup_paths.h"

namespace {

constexpr LabelFormatHeader kEmptyHeader{{'2', '.', '0', '0'}, 0, sizeof(LabelFormatRecord)};
// 10 + 23 * 142 = 3276 bytes.
constexpr std::size_t kMaxFileBytes = sizeof(LabelFormatHeader) + kMaxLabelFormats * sizeof(LabelFormatRecord);

std::wstring LabelFormatPath(const SpoolerPrinter& printer)
{
    return SetupPaths(printer).PathByKind(SetupKind::LabelFormatFile);
}

// The whole records that the header counts.
LabelFormats RecordsOf(std::span<const std::byte> file)
{
    const std::size_t count = FromBytes<LabelFormatHeader>(file).RecordCount;
    LabelFormats formats;
    // Both the count and the bytes present bound the loop: a count of 5 in a 300-byte file yields
    // two records, at 10 and 152, since a third would end at 436.
    for (std::size_t at = sizeof(LabelFormatHeader);
         formats.size() < count && at + sizeof(LabelFormatRecord) <= file.size(); at += sizeof(LabelFormatRecord))
        formats.push_back(FromBytes<LabelFormatRecord>(file.subspan(at)));
    return formats;
}

// Nothing when the file is there but cannot be read.
std::optional<LabelFormats> ReadRecordsOfFile(std::optional<std::uint8_t> category, const std::wstring& path)
{
    const auto file = ReadFileStart(path, kMaxFileBytes);
    if (!file) {
        // Attributes can be queried even while another program holds the file unshared, which
        // tells a held file from a missing one.
        const bool exists = GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
        return exists ? std::nullopt : std::optional(LabelFormats{});
    }
    const auto header = FromBytes<LabelFormatHeader>(*file);
    // RecordsOf steps by our record size, so a file with another size must not reach it.
    if (FieldText(header.Version) != FieldText(kEmptyHeader.Version) || header.RecordSize != kEmptyHeader.RecordSize)
        return LabelFormats{};
    LabelFormats formats = RecordsOf(*file);
    // Erasing closes the gaps, so an index into a filtered list is not the record's position in
    // the file.
    if (category)
        std::erase_if(formats, [&](const LabelFormatRecord& format) { return !format.IsListedIn(*category); });
    return formats;
}

} // namespace

LabelFormats ReadLabelFormatRecords(std::optional<std::uint8_t> category, const std::wstring& path)
{
    return ReadRecordsOfFile(category, path).value_or(LabelFormats{});
}

LabelFormats ReadLabelFormatsFiltered(std::optional<std::uint8_t> category, const SpoolerPrinter& printer)
{
    return ReadLabelFormatRecords(category, LabelFormatPath(printer));
}

std::optional<LabelFormats> ReadLabelFormatsUnlessHeld(const SpoolerPrinter& printer)
{
    return ReadRecordsOfFile(std::nullopt, LabelFormatPath(printer));
}

std::optional<LabelFormats> LoadLabelFormats(const SpoolerPrinter& printer)
{
    const UniqueHandle file = OpenFileForReading(LabelFormatPath(printer));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > LONGLONG{kMaxFileBytes})
        return std::nullopt;
    // Mapping an empty file fails, so that too ends in nullopt.
    const UniqueHandle mapping(CreateFileMappingW(file.get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
    const UniqueOf<void*, UnmapViewOfFile> view(mapping ? MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, 0)
                                                        : nullptr);
    if (!view)
        return std::nullopt;
    return RecordsOf({static_cast<const std::byte*>(view.get()), size.LowPart});
}

std::vector<std::byte> CreateLabelFormatFile(std::span<const LabelFormatRecord> formats)
{
    LabelFormatHeader header = kEmptyHeader;
    header.RecordCount = static_cast<std::uint16_t>(formats.size());
    std::vector<std::byte> file(sizeof header + formats.size_bytes());
    // The inner copy writes the header and returns where the records start.
    std::ranges::copy(std::as_bytes(formats), std::ranges::copy(BytesOf(header), file.begin()).out);
    return file;
}

void SaveLabelFormats(std::span<const LabelFormatRecord> formats, const SpoolerPrinter& printer)
{
    if (const std::wstring path = LabelFormatPath(printer); !path.empty())
        ReplaceFileContent(path, CreateLabelFormatFile(formats));
}
