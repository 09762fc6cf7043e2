// The data file of a companion interface module that answers whatever a test puts there: this, then the records.
#pragma once

#include "core/model/model_records.h"

struct RawAnswers {
    ModelBlock Block;
    std::uint32_t NeededBytes;
    std::uint32_t RecordCount;
};
