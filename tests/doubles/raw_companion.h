// The data file of a companion interface module that answers whatever a test puts there: this, then the records.
#pragma once

#include "core/model/model_records.h"

struct RawAnswers {
    ModelBlock Block;
    std::uint32_t NeededBytes;
    std::uint32_t RecordCount;
    std::int32_t ListsLeft; // the media lists still answered, each counted off in the file; below 0 for no end
};
