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
};

// Null, with the last error set, for a text that is not a complete and consistent description.
HeapBlock<Model> ParseModelFile(std::string_view text);
