/*
 * Loads two sets of bitmaps into maps keyed by resource id, one from the module passed in and one
 * from the module that ModuleHandle() gives, and answers lookups from them. The maps own the
 * bitmaps, so a handle handed out is good only until its map is cleared or destroyed.
 */
#include "ui/main_window/picture_set.h"

#include "core/entries/module_entry.h"
#include "resource_module/pictures/pictures.h"
#include "resources/module_ids.h"
#include "ui/controls/drawing.h"
#include "ui/main_window/cut_preview.h"

#include <span>

namespace {

struct IdRange {
    int First;
    int Last;
};

constexpr IdRange kPictureIds[] = {
    {IDB_SYMBOL_PORTRAIT, IDB_SYMBOL_CONTRAST},          {IDB_COPIES_SINGLE, IDB_COPIES_UNCOLLATED},
    {IDB_COPIES_COLLATED, IDB_COPIES_COLLATED_REVERSED}, {IDB_BANNER, IDB_BANNER},
    {IDB_SUPPORT, IDB_CROP_SHIPPING_HORIZONTAL},
};
constexpr IdRange kCutPreviewIds[] = {{IDB_CUT_PREVIEW_FIRST, IDB_CUT_PREVIEW_FIRST + kCutPreviewCount - 1}};

bool LoadRanges(auto& bitmaps, HMODULE module, std::span<const IdRange> ranges)
{
    for (const auto& [first, last] : ranges) {
        // Both ends belong to the range, so one with equal ends, such as IDB_BANNER's, loads one
        // bitmap.
        for (int id = first; id <= last; ++id) {
            bitmaps[id] = LoadBitmapResource(module, id);
            if (!bitmaps[id])
                return false;
        }
    }
    return true;
}

} // namespace

void PictureSet::Load(HMODULE resourceModule)
{
    if (LoadRanges(pictures_, resourceModule, kPictureIds) && LoadRanges(cutPreviews_, ModuleHandle(), kCutPreviewIds))
        return;
    // A failure may come after some bitmaps were stored, so both maps are emptied.
    pictures_.clear();
    cutPreviews_.clear();
}

HBITMAP PictureSet::CutPreview(int index) const
{
    return Find(cutPreviews_, IDB_CUT_PREVIEW_FIRST + index);
}

HBITMAP PictureSet::Find(const Bitmaps& bitmaps, int id)
{
    const auto found = bitmaps.find(id);
    return found != bitmaps.end() ? found->second.get() : nullptr;
}
