/*
 * Asks the companion interface module for a model's block and its media records, and passes on
 * only answers that hold up to the checks here. The constructor loads the module, fetches its
 * function table and opens the printer's data file; Block and Records then ask through that one
 * handle, and the destructor closes it. A failed load, open or request ends as an empty result, so
 * callers cannot tell the causes apart.
 */
#include "core/model/companion_query.h"

#include "core/setup/setup_file.h"
#include "core/setup/setup_paths.h"

#include <algorithm>

namespace {

// The media table counts its entries in 16 bits and ends at 0xFFFF.
constexpr DWORD kMaxRecordsBytes = 0xFFFF * sizeof(MediaRecord);

UniqueModule LoadCompanionInterface(CompanionFunctionTable& table, const SpoolerPrinter& printer)
{
    const std::wstring path = SetupPaths(printer).PathByKind(SetupKind::CompanionInterface);
    UniqueModule module(path.empty() ? nullptr : LoadLibraryW(path.c_str()));
    if (!module)
        return nullptr;
    auto* initialize = FindExport<decltype(XND_InitializeW)>(module.get(), "XND_InitializeW");
    table.Size = sizeof table;
    // A table with an empty slot is refused here, so the methods below call through it without
    // checking.
    if (!initialize || !initialize(&table) || !table.Open || !table.Close || !table.GetInfo || !table.GetInfoList)
        return nullptr;
    return module;
}

bool IsResolutionIndex(std::int16_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < kResolutionValueCount;
}

} // namespace

CompanionQuery::CompanionQuery(const SpoolerPrinter& printer)
{
    const auto dataFile = DriverDataFile(printer);
    if (!dataFile)
        return;
    module_ = LoadCompanionInterface(table_, printer);
    open_ = module_ && table_.Open(&handle_, dataFile->c_str());
}

CompanionQuery::~CompanionQuery()
{
    // This body runs before module_ is destroyed, so Close is called while the module is still
    // loaded.
    if (IsUsableHandle(handle_))
        table_.Close(handle_);
}

std::optional<ModelBlock> CompanionQuery::Block() const
{
    ModelBlock block{};
    DWORD needed = 0;
    if (!open_ || !table_.GetInfo(handle_, CompanionInfoClass::ModelBlock, &block, sizeof block, &needed))
        return std::nullopt;
    // One bad field discards the whole block.
    if (block.Kind() == ModelBlock::kInvalidKind || !IsResolutionIndex(block.DefaultXIndex) ||
        !IsResolutionIndex(block.DefaultYIndex))
        return std::nullopt;
    return block;
}

MediaRecords CompanionQuery::Records(std::pmr::memory_resource* heap) const
{
    MediaRecords records(heap);
    DWORD needed = 0;
    DWORD count = 0;
    const auto ask = [&](DWORD size) {
        return table_.GetInfoList(handle_, CompanionInfoClass::MediaRecords, records.data(), size, &needed, &count);
    };
    // The first call has to fail with ERROR_INSUFFICIENT_BUFFER; even an unexpected success gives
    // an empty list.
    if (!open_ || ask(0) || GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed == 0 || needed > kMaxRecordsBytes)
        return records;

    // The second call writes to needed again, so the size offered is kept for checking count.
    const DWORD size = needed;
    records.resize((size + sizeof(MediaRecord) - 1) / sizeof(MediaRecord));
    const bool answered = ask(size) && count <= size / sizeof(MediaRecord);
    records.resize(answered ? count : 0);
    return records;
}

std::optional<IndexedMediaRecord> GetMediaRecordByPaperId(const SpoolerPrinter& printer, std::uint16_t paperId)
{
    const MediaRecords records = QueryPrinterInfoList(printer);
    if (records.empty())
        return std::nullopt;
    const auto found = std::ranges::find(records, paperId, &MediaRecord::PaperId);
    // At most 0xFFFF records are accepted, so the index fits 16 bits.
    const auto index = static_cast<std::uint16_t>(found != records.end() ? found - records.begin() : 0);
    return IndexedMediaRecord{index, records[index]};
}
