// A printer's model data as the companion interface module answers it, for tests that make those answers wrong.
#pragma once

#include "tests/doubles/raw_companion.h"
#include "tests/support/test_printer.h"

struct RawModel : RawAnswers {
    // Takes the real module's answers, then hands the printer over to a module that repeats what Publish wrote.
    explicit RawModel(const TestPrinter& printer);

    void Publish() const;

    std::vector<MediaRecord> Records;
    std::filesystem::path DataFile;
};
