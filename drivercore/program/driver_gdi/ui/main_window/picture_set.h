// The bitmaps that the main settings window and its sheets show.
#pragma once

#include "ui/controls/gdi_objects.h"

#include <map>

class PictureSet {
public:
    // All or nothing: when one bitmap cannot be loaded, every answer is null.
    void Load(HMODULE resourceModule);

    // A bitmap of the resource module.
    HBITMAP Picture(int id) const { return Find(pictures_, id); }
    HBITMAP CutPreview(int index) const;

private:
    using Bitmaps = std::map<int, GdiObjectHolder<HBITMAP>>;

    static HBITMAP Find(const Bitmaps& bitmaps, int id);

    Bitmaps pictures_;
    Bitmaps cutPreviews_;
};
