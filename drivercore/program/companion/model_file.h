// The driver data file: a text that describes one printer model and its media. The README explains its keys.
#pragma once

#include "companion/process_heap.h"
#include "core/model/model_records.h"

#include <span>
#include <string_view>

// A model block with its media records right behind it.
struct Model {
    ModelBlock Block;
    std::uint32_t RecordCount;

    std::span<MediaRecord> Records() { return {reinterpret_cast<MediaRecord*>(this + 1), RecordCount}; }
    std::span<const MediaRecord> Records() const
    {
        return {reinterpret_cast<const MediaRecord*>(this + 1), RecordCount};
    }
};

// Why a text was refused, in words for the one who wrote it.
struct Refusal {
    char Text[240];
};

// Null, with the last error set and the refusal explained, for a text that is not a complete and consistent
// description or that asks for what the driver cannot serve.
HeapBlock<Model> ParseModelFile(std::string_view text, Refusal& refusal);
