/*
 * Works out which features a model supports from its capability words, its resolutions and the
 * tools that its setup names. Build creates the lists and then fills features_, which IsSupported
 * reads; until then every feature counts as unsupported. Features that depend on a single test are
 * rows in the tables below, while those that combine several bits are written out in
 * SetWordFeatures.
 */
#include "core/model/model_capabilities.h"

#include <new>

namespace {

struct ToolFeature {
    Feature Supported;
    SetupKind Tool;
};

constexpr ToolFeature kToolFeatures[] = {
    {Feature::CommSettingTool, SetupKind::CommSettingTool},
    {Feature::StatusMonitor, SetupKind::StatusMonitor},
    {Feature::DistributedPrintingTool, SetupKind::DistributedPrintingTool},
    {Feature::Utility, SetupKind::Utility},
};

// A feature that any of the bits switches on.
struct BitFeature {
    Feature Supported;
    std::uint32_t Bits;
};

// Either bit is enough for ManualCuttingLine.
constexpr BitFeature kWordAFeatures[] = {
    {Feature::CutEachLabel, WordA::kCutEachLabel},
    {Feature::ManualCuttingLine, WordA::kManualCuttingLine | WordA::kCuttingMarks},
    {Feature::HalfCut, WordA::kHalfCut},
    {Feature::Mirror, WordA::kMirror},
    {Feature::NoCutAtEnd, WordA::kNoCutAtEnd},
    {Feature::FeedSpecialSheet, WordA::kFeedSpecialSheet},
    {Feature::CutEvery, WordA::kCutEvery},
    {Feature::CutAtEnd, WordA::kCutAtEnd},
    {Feature::FeedToImageEdge, WordA::kFeedToImageEdge},
    {Feature::RotateOption, WordA::kRotateOption},
    {Feature::Peeler, WordA::kPeeler},
    {Feature::ReelTape, WordA::kReelTape},
    {Feature::ThickenThinLine, WordA::kThickenThinLine},
    {Feature::ImproveCooling, WordA::kImproveCooling},
    {Feature::Collate, WordA::kCollate},
    {Feature::ReverseOrder, WordA::kReverseOrder},
    {Feature::AboutPageOnly, WordA::kAboutPageOnly},
    {Feature::CropPrint, WordA::kCropPrint},
    {Feature::Adjust4Inch, WordA::kAdjust4Inch},
    {Feature::WaitTime, WordA::kWaitTime},
    {Feature::Spare, WordA::kSpare},
    {Feature::AutoCutByDefault, WordA::kAutoCutByDefault},
};

// kSpeedPriority stands in two rows, so SpeedPriority and FineFeedStep are switched on together.
constexpr BitFeature kWordBFeatures[] = {
    {Feature::RotatedFeed, WordB::kRotatedFeed},
    {Feature::HalfResolution, WordB::kHalfResolution},
    {Feature::QualityPriority, WordB::kQualityPriority},
    {Feature::SpeedPriority, WordB::kSpeedPriority},
    {Feature::FineFeedStep, WordB::kSpeedPriority},
    {Feature::FineQuality, WordB::kFineQuality},
    {Feature::TwoColor, WordB::kTwoColor},
};

constexpr BitFeature kWordCFeatures[] = {
    {Feature::MediaSizePriority, WordC::kMediaSizePriority},
    {Feature::ArrangeFontStroke, WordC::kArrangeFontStroke},
};

struct ResolutionFeature {
    Feature Supported;
    Resolution Dpi;
};

constexpr ResolutionFeature kResolutionFeatures[] = {
    {Feature::Dpi300, {300, 300}},     {Feature::Dpi180, {180, 180}}, {Feature::Dpi180x360, {180, 360}},
    {Feature::Dpi360x180, {360, 180}}, {Feature::Dpi360, {360, 360}}, {Feature::Dpi360x720, {360, 720}},
};

} // namespace

void ModelCapabilities::Build()
{
    BuildLists();
    // A tool counts as supported when the setup gives a name for it.
    for (const auto& [feature, tool] : kToolFeatures)
        features_[feature] = !paths_.ToolNameByKind(tool).empty();
    SetWordFeatures();
    SetResolutionFeatures();
}

void ModelCapabilities::BuildLists()
{
    try {
        allMedia_ = std::make_unique<MediaList>(paths_, modelInfo_);
        // Copies *allMedia_, so the full list has to be built first.
        builtInMedia_ = std::make_unique<BuiltInMediaList>(*allMedia_);
        resolutions_ = std::make_unique<ResolutionList>(modelInfo_);
    } catch (const std::bad_alloc&) {
        // Both media lists are given up together, so callers do not meet one without the other.
        // Build then carries on, because the features are read from modelInfo_ and paths_, not
        // from the lists.
        allMedia_.reset();
        builtInMedia_.reset();
    }
}

void ModelCapabilities::SetWordFeatures()
{
    const auto set = [this](std::span<const BitFeature> rows, std::uint32_t word) {
        for (const auto& [feature, bits] : rows)
            features_[feature] = (word & bits) != 0;
    };
    const std::uint32_t wordB = modelInfo_.CapabilityWordB();
    set(kWordAFeatures, modelInfo_.CapabilityWordA());
    set(kWordBFeatures, wordB);
    set(kWordCFeatures, modelInfo_.CapabilityWordC());

    // Unlike the tables, where any one bit is enough, this asks for all the bits given.
    const auto hasAll = [wordB](std::uint32_t bits) { return (wordB & bits) == bits; };
    // Dropped only when the model has both priorities; with one or neither, standard quality
    // remains.
    features_[Feature::StandardQuality] = !hasAll(WordB::kSpeedPriority | WordB::kQualityPriority);
    // This feature and HighResolutionPriority exclude each other: given kDoubleResolution,
    // kSpeedPriority decides which of the two is on.
    features_[Feature::HighResolution] = hasAll(WordB::kDoubleResolution) && !hasAll(WordB::kSpeedPriority);
    features_[Feature::HighResolutionPriority] = hasAll(WordB::kDoubleResolution | WordB::kSpeedPriority);
    // One of the two start bits alone does not switch this on.
    features_[Feature::StartPrinting] = hasAll(WordB::kStartAtOnce | WordB::kStartAfterPage);
}

void ModelCapabilities::SetResolutionFeatures()
{
    const ResolutionValues values = modelInfo_.GetResolutions();
    for (std::size_t index = 0; index < values.size(); index += 2) {
        const Resolution pair{values[index], values[index + 1]};
        // The |= keeps a match from an earlier pair, and the map starts a new key at false. Only X
        // counts here, so 203 dpi matches with any Y, while the table rows compare both values.
        features_[Feature::Dpi203] |= pair.X == 203;
        for (const auto& [feature, dpi] : kResolutionFeatures)
            features_[feature] |= pair == dpi;
    }
}

bool ModelCapabilities::IsSupported(Feature feature) const
{
    // Uses find because operator[] would insert and cannot be called on a const map. A feature
    // without an entry, such as DefaultXResolution, is reported as unsupported.
    const auto found = features_.find(feature);
    return found != features_.end() && found->second;
}

std::int32_t ModelCapabilities::ValueOf(Feature feature) const
{
    // Every other feature gives 0, even a supported one, so switches have to be asked through
    // IsSupported.
    return feature == Feature::DefaultXResolution ? modelInfo_.DefaultXResolution() : 0;
}
