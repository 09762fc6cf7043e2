#include "ui/main_window/banner.h"
#include "ui/main_window/cut_length_warning.h"
#include "ui/main_window/cut_preview.h"
#include "ui/main_window/panel/label_layout.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Answers from a fixed set of features. The constructor is not explicit, so a table row can write
// a model as a plain list in braces, and an empty list is a model without features.
class ModelWith final : public IPrinterInfo {
public:
    ModelWith(std::initializer_list<Feature> features) : features_(features) {}

    bool IsSupported(Feature feature) const override { return features_.contains(feature); }
    std::int32_t ValueOf(Feature) const override { return 0; }

private:
    std::set<Feature> features_;
};

using Switch = std::uint8_t PrivateDevMode::*;

// Starts from zeroed settings, so a switch that is not listed is off and every other field is 0.
// Listing a switch twice changes nothing.
PrivateDevMode SettingsWith(const std::vector<Switch>& switchedOn)
{
    PrivateDevMode settings{};
    for (const Switch each : switchedOn)
        settings.*each = 1;
    return settings;
}

constexpr Switch kAutoCut = &PrivateDevMode::AutoCut;
constexpr Switch kCutEvery = &PrivateDevMode::CutEvery;
constexpr Switch kCutAtEnd = &PrivateDevMode::CutAtEnd;
constexpr Switch kNoCutAtEnd = &PrivateDevMode::NoCutAtEnd;
constexpr Switch kHalfCut = &PrivateDevMode::HalfCut;
constexpr Switch kMirror = &PrivateDevMode::Mirror;
constexpr Switch kPeeler = &PrivateDevMode::PeelerFunction;
constexpr Switch kTrim = &PrivateDevMode::CutRearBlank;

TEST(WindowDecisions, TheCutPreviewShowsWhatTheModelAndTheMediumCanDo)
{
    const ModelWith tapeModel{Feature::CutEachLabel, Feature::HalfCut, Feature::NoCutAtEnd};
    const ModelWith rollModel{Feature::CutEvery, Feature::CutAtEnd};
    const std::vector all{kAutoCut, kMirror, kHalfCut, kNoCutAtEnd};
    // Rows three and four differ only in the model: the same switches give 5 without features and
    // 15 with all three. Then only the medium changes, and 15 becomes 2 for PvcTube and 8 for
    // DieCutFlag.
    const struct {
        ModelWith Model;
        std::vector<Switch> On;
        MediaKind Medium;
        int Index;
    } cases[] = {
        {{Feature::CutEachLabel}, {kAutoCut}, MediaKind::Tape, 9},
        {{Feature::ManualCuttingLine, Feature::CutEvery}, {kCutEvery}, MediaKind::Tape, 1},
        {{}, all, MediaKind::Tape, 5},
        {tapeModel, all, MediaKind::Tape, 15},
        {tapeModel, {}, MediaKind::Tape, 0},
        {tapeModel, all, MediaKind::PvcTube, 2},
        {tapeModel, all, MediaKind::DieCutFlag, 8},
        {rollModel, {kCutEvery, kCutAtEnd}, MediaKind::Roll, 8},
        {rollModel, {kAutoCut, kMirror}, MediaKind::Roll, 5},
    };
    for (const auto& [model, on, medium, index] : cases)
        EXPECT_EQ(CutPreviewIndex(SettingsWith(on), medium, model), index);

    PrivateDevMode odd{};
    // A switch byte that is neither 0 nor 1 yields no index at all; it is not taken as on.
    odd.Mirror = 2;
    EXPECT_EQ(CutPreviewIndex(odd, MediaKind::Roll, rollModel), std::nullopt);
}

TEST(WindowDecisions, ShortLabelsCallForAWarning)
{
    using enum LengthUnit;
    // Lengths count tenths of a millimetre or hundredths of an inch. The limit itself is long
    // enough: 199 warns and 200 does not, and since 20 mm is 0.787 inches, the pair in inches is
    // 78 and 79. The peeler's limit is 17 mm, or 67 hundredths, and counts here for fixed sizes.
    // With kTrim on a free length, a label at the limit still gets a text, but another one.
    const struct {
        std::vector<Switch> On;
        LengthUnit Unit;
        std::uint32_t Length;
        bool FixedSize;
        UINT Text; // 0 for none
    } cases[] = {
        {{kCutEvery}, Millimetre, 199, false, 5119},
        {{kCutEvery}, Millimetre, 200, false, 0},
        {{kCutAtEnd, kTrim}, Millimetre, 200, false, 5121},
        {{kAutoCut, kTrim}, Inch, 78, false, 5120},
        {{kAutoCut, kTrim}, Inch, 79, false, 5122},
        {{kTrim, kPeeler}, Millimetre, 100, false, 0},
        {{kCutEvery, kPeeler}, Millimetre, 100, true, 5123},
        {{kCutEvery}, Inch, 78, true, 5124},
        {{kCutEvery, kTrim}, Inch, 79, true, 0},
        {{kPeeler}, Millimetre, 169, true, 5125},
        {{kPeeler}, Millimetre, 170, true, 0},
        {{kPeeler}, Inch, 66, true, 5126},
        {{kPeeler}, Inch, 67, true, 0},
    };
    for (const auto& [on, unit, length, fixedSize, text] : cases) {
        PrivateDevMode settings = SettingsWith(on);
        settings.Unit = unit;
        settings.DisplayLength = length;
        EXPECT_EQ(CutLengthWarningText(settings, fixedSize).value_or(0), text) << length;
    }
}

TEST(WindowDecisions, TheLayoutKeySumsUpTheLabel)
{
    // A key is a sum of bits: 405 is 256 + 128 + 16 + 4 + 1. Layout index 1 puts 512 into 617,
    // index 3 puts 2048 into 2218, and index 4 leaves 169 below 256. Crop printing replaces the
    // sum by 4096 or 8192, but only for a model with that feature: the fourth row passes OnProduct
    // without it and gets an ordinary key.
    const struct {
        ModelWith Model;
        short Orientation;
        std::uint8_t Rotation;
        CropMode Crop;
        bool FixedSize;
        int LayoutIndex;
        int Key;
    } cases[] = {
        {{Feature::RotatedFeed}, DMORIENT_PORTRAIT, 180, CropMode::OffProduct, true, 0, 405},
        {{Feature::RotatedFeed}, DMORIENT_LANDSCAPE, 0, CropMode::OffProduct, false, 0, 346},
        {{}, DMORIENT_LANDSCAPE, 0, CropMode::OffProduct, false, 3, 2218},
        {{}, DMORIENT_PORTRAIT, 180, CropMode::OnProduct, false, 1, 617},
        {{}, DMORIENT_PORTRAIT, 0, CropMode::OffProduct, false, 4, 169},
        {{Feature::ReelTape}, DMORIENT_PORTRAIT, 180, CropMode::OffProduct, false, 0, 421},
        {{Feature::CropPrint}, DMORIENT_PORTRAIT, 0, CropMode::OnProduct, true, 0, 4096},
        {{Feature::CropPrint}, DMORIENT_PORTRAIT, 0, CropMode::OnShipping, true, 0, 8192},
    };
    for (const auto& [model, orientation, rotation, crop, fixedSize, layoutIndex, key] : cases) {
        DriverDevMode devMode{};
        devMode.Public.dmOrientation = orientation;
        devMode.Private.RotateDegree = rotation;
        EXPECT_EQ(LayoutKey(devMode, crop, model, fixedSize, layoutIndex), key);
    }
}

TEST(WindowDecisions, EveryKeyHasAPictureAndSplitMediaFallBackToOneStrip)
{
    // The order of the keys matters, as they stand for the pictures 159 to 180 in turn. The count
    // moves on after a mismatch too, so one wrong key does not shift the rest.
    int picture = 159;
    for (const int key : {405, 341, 406, 342, 421, 357, 422, 358,  409,  345,  410,
                          346, 425, 361, 426, 362, 681, 682, 1193, 1194, 2217, 2218})
        EXPECT_EQ(LayoutOfKey(key, false).PictureId, picture++) << key;
    // The last three keys borrow a picture from a key with 256 in it: 617 is 512 + 105 and shows
    // the 172 of 361, 665 shows the 167 of 409, and 169 shows the 171 of 425.
    for (const auto& [key, id] : {std::pair(4096, 182), {8192, 184}, {617, 172}, {665, 167}, {169, 171}})
        EXPECT_EQ(LayoutOfKey(key, false).PictureId, id) << key;
}

TEST(WindowDecisions, DimensionTextsStandAtTheirMarksInBothDirections)
{
    using Text = std::array<LONG_PTR, 3>;
    // The two rows for 410 show what the direction changes: the heights 6, 84 and 42 stay, the x
    // values move to the other side, and SS_RIGHT becomes SS_LEFT.
    const struct {
        int Key;
        bool RightToLeft;
        std::array<Text, 3> LengthFeedAndWidth;
    } cases[] = {
        {405, false, {{{-48, 54, SS_RIGHT}, {96, 101, SS_LEFT}, {22, -6, SS_CENTER}}}},
        {617, true, {{{90, 49, SS_LEFT}, {-55, 4, SS_RIGHT}, {20, 110, SS_CENTER}}}},
        {410, false, {{{30, 6, SS_CENTER}, {77, 84, SS_CENTER}, {-63, 42, SS_RIGHT}}}},
        {410, true, {{{20, 6, SS_CENTER}, {-25, 84, SS_CENTER}, {110, 42, SS_LEFT}}}},
        {2218, false, {{{22, 6, SS_CENTER}, {-20, 84, SS_CENTER}, {111, 24, SS_LEFT}}}},
    };
    const auto numbers = [](const DimensionText& text) { return Text{text.Offset.x, text.Offset.y, text.Alignment}; };
    for (const auto& [key, rightToLeft, expected] : cases) {
        const LabelLayout layout = LayoutOfKey(key, rightToLeft);
        EXPECT_EQ((std::array{numbers(layout.Length), numbers(layout.Feed), numbers(layout.Width)}), expected) << key;
    }
}

TEST(WindowDecisions, TheBannerNamesOnlyOurOwnModels)
{
    // The maker's name is cut off the front. A name that starts otherwise gives an empty text, not
    // the full name.
    EXPECT_EQ(BannerText(L"Corvane LP-230"), L"LP-230");
    EXPECT_EQ(BannerText(L"Another LP-230"), L"");
}

} // namespace
