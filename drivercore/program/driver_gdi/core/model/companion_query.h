// One query of the companion interface module, from loading it to freeing it. Its answers are checked here.
#pragma once

#include "core/model/companion_interface.h"
#include "core/model/model_records.h"
#include "core/spooler/spooler_printer.h"

#include <memory_resource>
#include <optional>
#include <vector>

using MediaRecords = std::pmr::vector<MediaRecord>;

class CompanionQuery {
public:
    // When the module or the printer's data file cannot be opened, there are no answers.
    explicit CompanionQuery(const SpoolerPrinter& printer);
    ~CompanionQuery();
    CompanionQuery(const CompanionQuery&) = delete;
    CompanionQuery& operator=(const CompanionQuery&) = delete;

    std::optional<ModelBlock> Block() const;

    // As the module reports them, without the corrections; empty on any failure.
    MediaRecords Records(std::pmr::memory_resource* heap = std::pmr::new_delete_resource()) const;

private:
    UniqueModule module_;
    CompanionFunctionTable table_{};
    HANDLE handle_ = nullptr;
    bool open_ = false;
};

inline std::optional<ModelBlock> QueryCompanionInfo(const SpoolerPrinter& printer)
{
    return CompanionQuery(printer).Block();
}

inline MediaRecords QueryPrinterInfoList(const SpoolerPrinter& printer)
{
    return CompanionQuery(printer).Records();
}

struct IndexedMediaRecord {
    std::uint16_t Index;
    MediaRecord Record;
};

// The uncorrected record with that id, else the first; nothing when the list cannot be read.
std::optional<IndexedMediaRecord> GetMediaRecordByPaperId(const SpoolerPrinter& printer, std::uint16_t paperId);
