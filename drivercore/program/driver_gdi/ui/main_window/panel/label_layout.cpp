/*
 * Chooses the picture of the label and the places of the three dimension texts around it.
 * LayoutKey packs orientation, medium, feed direction, rotation and strip count into one number,
 * one bit from each group. LayoutOfKey looks that number up in a table and picks the coordinates
 * and alignments for the reading direction. The two must agree on the bits, so a new value needs
 * both a place in the key and rows in the table.
 */
#include "ui/main_window/panel/label_layout.h"

#include "resource_module/pictures/pictures.h"

#include <algorithm>

namespace {

// A key is one of the two crop keys, or the sum of one value from each of the other groups.
constexpr int kPortrait = 1;
constexpr int kLandscape = 2;

constexpr int kDieCut = 4;
constexpr int kContinuous = 8;

constexpr int kReversed = 16;
constexpr int kForward = 32;

constexpr int kRotated = 64;
constexpr int kUpright = 128;

constexpr int kOneStrip = 256;
constexpr int kTwoStrips = 512;
constexpr int kThreeStrips = 1024;
constexpr int kFourStrips = 2048;
// Indexed by the layout index: 0 gives one strip, 3 gives four.
constexpr int kStrips[] = {kOneStrip, kTwoStrips, kThreeStrips, kFourStrips};
constexpr int kAnyStrips = kOneStrip | kTwoStrips | kThreeStrips | kFourStrips;

constexpr int kCropProduct = 4096;
constexpr int kCropShipping = 8192;

// The left edge for each reading direction and a shared top, from the picture's top-left corner.
// Negative values lie left of the picture or above it.
struct Place {
    int X;
    int RightToLeftX;
    int Y;
};

// The rows below fill these by position, as does the structured binding in LayoutOfKey.
struct Marks {
    Place Length;
    Place Feed;
    Place Width;
};

constexpr Marks kReversedPortraitMarks{{-48, 85, 54}, {96, -55, 101}, {22, 22, -6}};
constexpr Marks kReversedLandscapeMarks{{30, 20, 6}, {77, -25, 84}, {-63, 110, 42}};

// Only the width text moves with the number of strips. From one strip to four its X goes 22, 11,
// 7, 5 and its right-to-left X 20, 31, 35, 37, so the two add up to 42 each time.
constexpr Marks PortraitMarks(int widthX = 22, int rightToLeftWidthX = 20)
{
    return {{-48, 90, 49}, {96, -55, 4}, {widthX, rightToLeftWidthX, 110}};
}

// Here the strips run the other way, so the width text moves up instead: 42, 31, 27, 24.
constexpr Marks LandscapeMarks(int widthY = 42)
{
    return {{22, 22, 6}, {-20, 65, 84}, {111, -70, widthY}};
}

struct LayoutEntry {
    int Key;
    int PictureId;
    Marks Texts;
};

constexpr int kReversedDieCut = kOneStrip | kDieCut | kReversed;
constexpr int kForwardDieCut = kOneStrip | kDieCut | kForward;
constexpr int kReversedRoll = kOneStrip | kContinuous | kReversed;
constexpr int kForwardRoll = kOneStrip | kContinuous | kForward;
// Split pictures exist only for a continuous, forward, upright medium; other split keys take the
// fallback in EntryOfKey.
constexpr int kSplit = kContinuous | kForward | kUpright;

// clang-format off
constexpr LayoutEntry kLayouts[] = {
    {kReversedDieCut | kPortrait | kUpright, IDB_LAYOUT_DIE_CUT_REVERSED_PORTRAIT, kReversedPortraitMarks},
    {kReversedDieCut | kPortrait | kRotated, IDB_LAYOUT_DIE_CUT_REVERSED_PORTRAIT_ROTATED, kReversedPortraitMarks},
    {kReversedDieCut | kLandscape | kUpright, IDB_LAYOUT_DIE_CUT_REVERSED_LANDSCAPE, kReversedLandscapeMarks},
    {kReversedDieCut | kLandscape | kRotated, IDB_LAYOUT_DIE_CUT_REVERSED_LANDSCAPE_ROTATED, kReversedLandscapeMarks},
    {kForwardDieCut | kPortrait | kUpright, IDB_LAYOUT_DIE_CUT_PORTRAIT, PortraitMarks()},
    {kForwardDieCut | kPortrait | kRotated, IDB_LAYOUT_DIE_CUT_PORTRAIT_ROTATED, PortraitMarks()},
    {kForwardDieCut | kLandscape | kUpright, IDB_LAYOUT_DIE_CUT_LANDSCAPE, LandscapeMarks()},
    {kForwardDieCut | kLandscape | kRotated, IDB_LAYOUT_DIE_CUT_LANDSCAPE_ROTATED, LandscapeMarks()},
    {kReversedRoll | kPortrait | kUpright, IDB_LAYOUT_CONTINUOUS_REVERSED_PORTRAIT, kReversedPortraitMarks},
    {kReversedRoll | kPortrait | kRotated, IDB_LAYOUT_CONTINUOUS_REVERSED_PORTRAIT_ROTATED, kReversedPortraitMarks},
    {kReversedRoll | kLandscape | kUpright, IDB_LAYOUT_CONTINUOUS_REVERSED_LANDSCAPE, kReversedLandscapeMarks},
    {kReversedRoll | kLandscape | kRotated, IDB_LAYOUT_CONTINUOUS_REVERSED_LANDSCAPE_ROTATED, kReversedLandscapeMarks},
    {kForwardRoll | kPortrait | kUpright, IDB_LAYOUT_CONTINUOUS_PORTRAIT, PortraitMarks()},
    {kForwardRoll | kPortrait | kRotated, IDB_LAYOUT_CONTINUOUS_PORTRAIT_ROTATED, PortraitMarks()},
    {kForwardRoll | kLandscape | kUpright, IDB_LAYOUT_CONTINUOUS_LANDSCAPE, LandscapeMarks()},
    {kForwardRoll | kLandscape | kRotated, IDB_LAYOUT_CONTINUOUS_LANDSCAPE_ROTATED, LandscapeMarks()},
    {kSplit | kTwoStrips | kPortrait, IDB_LAYOUT_SPLIT_2_PORTRAIT, PortraitMarks(11, 31)},
    {kSplit | kTwoStrips | kLandscape, IDB_LAYOUT_SPLIT_2_LANDSCAPE, LandscapeMarks(31)},
    {kSplit | kThreeStrips | kPortrait, IDB_LAYOUT_SPLIT_3_PORTRAIT, PortraitMarks(7, 35)},
    {kSplit | kThreeStrips | kLandscape, IDB_LAYOUT_SPLIT_3_LANDSCAPE, LandscapeMarks(27)},
    {kSplit | kFourStrips | kPortrait, IDB_LAYOUT_SPLIT_4_PORTRAIT, PortraitMarks(5, 37)},
    {kSplit | kFourStrips | kLandscape, IDB_LAYOUT_SPLIT_4_LANDSCAPE, LandscapeMarks(24)},
    {kCropProduct, IDB_LAYOUT_CROP_PRODUCT, {}},
    {kCropShipping, IDB_LAYOUT_CROP_SHIPPING, {}},
};
// clang-format on

LayoutEntry EntryOfKey(int key)
{
    // First the key itself, then the same key with a single strip. A reversed, upright portrait
    // roll of two strips has the key 1 + 8 + 16 + 128 + 512 = 665, which has no row; the second
    // try, 409, finds the reversed roll.
    for (const int candidate : {key, (key & ~kAnyStrips) | kOneStrip}) {
        if (const auto found = std::ranges::find(kLayouts, candidate, &LayoutEntry::Key); found != std::end(kLayouts))
            return *found;
    }
    // Picture 0 with all offsets zero. Keys from LayoutKey do not get here, as the single-strip
    // rows cover all sixteen combinations.
    return {};
}

} // namespace

int LayoutKey(const DriverDevMode& devMode, CropMode shownCrop, const IPrinterInfo& model, bool fixedSize,
              int layoutIndex)
{
    const PrivateDevMode& settings = devMode.Private;
    // Crop printing overrides everything else, so neither the medium nor the orientation enters
    // its key.
    if (model.IsSupported(Feature::CropPrint) && IsCropOn(shownCrop))
        return IsShippingLabel(shownCrop) ? kCropShipping : kCropProduct;

    const bool reel = model.IsSupported(Feature::ReelTape);
    const bool reversed = model.IsSupported(Feature::RotatedFeed);
    // A reversed feed turns the label once already, so a rotation setting cancels it: with
    // RotateDegree 0 such a model counts as rotated, with any other value as upright. Reel tape
    // never counts as rotated.
    const bool rotated = !reel && (settings.RotateDegree != 0) != reversed;
    // An unrotated portrait roll fed forward with layout index 1 gives 1 + 8 + 32 + 128 + 512 =
    // 681, the row of two strips. An index of 4 or more adds no strip bit, and the lookup then
    // falls back to one strip.
    return (devMode.Public.dmOrientation == DMORIENT_LANDSCAPE ? kLandscape : kPortrait) |
           (fixedSize || reel ? kDieCut : kContinuous) | (reversed ? kReversed : kForward) |
           (rotated ? kRotated : kUpright) | (layoutIndex < std::ssize(kStrips) ? kStrips[layoutIndex] : 0);
}

LabelLayout LayoutOfKey(int key, bool rightToLeft)
{
    const auto text = [rightToLeft](const Place& place, LONG_PTR alignment) {
        return DimensionText{{rightToLeft ? place.RightToLeftX : place.X, place.Y}, alignment};
    };
    // A text beside the picture leans towards it.
    const auto beside = [rightToLeft](bool onTheLeft) { return onTheLeft != rightToLeft ? SS_RIGHT : SS_LEFT; };

    const LayoutEntry entry = EntryOfKey(key);
    const auto& [length, feed, width] = entry.Texts;
    // In landscape the width stands beside the picture, on the left when reversed; in portrait the
    // length and the feed do. Crop keys lack the landscape bit and take the portrait branch with
    // zero offsets.
    if ((key & kLandscape) != 0)
        return {entry.PictureId, text(length, SS_CENTER), text(feed, SS_CENTER),
                text(width, beside((key & kReversed) != 0))};
    return {entry.PictureId, text(length, beside(true)), text(feed, beside(false)), text(width, SS_CENTER)};
}
