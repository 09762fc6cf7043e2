// What the process holds at one moment.
#pragma once

#include <cstddef>

struct Holdings {
    static Holdings Now();

    std::ptrdiff_t HeapBytes = 0; // without what Wine itself is known to lose
    int Heaps = 0;
    int Handles = 0;
    int GdiObjects = 0;
    unsigned FreeTlsSlot = 0; // the lowest
    unsigned FreeFlsSlot = 0;
    int Modules = 0;
    int ImageMappings = 0; // these include modules that were loaded as data files
};
