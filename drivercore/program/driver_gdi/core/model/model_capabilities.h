// Which features a printer model supports, and the lists of its media and resolutions.
#pragma once

#include "core/model/media_list.h"

#include <map>
#include <memory>

enum class Feature : std::int32_t {
    CutEachLabel = 0,
    ManualCuttingLine = 1,
    HalfCut = 2,
    Mirror = 3,
    NoCutAtEnd = 4,
    FeedSpecialSheet = 5,
    CutEvery = 6,
    CutAtEnd = 7,
    FeedToImageEdge = 8,
    RotateOption = 9, // the print capabilities offer the rotation
    Peeler = 10,
    DefaultXResolution = 12, // a value, not a switch
    CommSettingTool = 13,
    StatusMonitor = 14,
    DistributedPrintingTool = 15,
    Utility = 16,
    RotatedFeed = 18, // labels leave the printer upright when rotated by 180 degrees
    Dpi300 = 19,
    Dpi203 = 20,
    Dpi180 = 21,
    Dpi180x360 = 22,
    Dpi360x180 = 23,
    Dpi360 = 24,
    Dpi360x720 = 25,
    StandardQuality = 26,
    HalfResolution = 27,
    QualityPriority = 28,
    SpeedPriority = 29,
    HighResolution = 30,
    HighResolutionPriority = 31, // the high resolution of a model with the two priorities
    FineFeedStep = 32,
    MediaSizePriority = 33,
    ArrangeFontStroke = 34,
    StartPrinting = 35,
    ReelTape = 36,
    ThickenThinLine = 37,
    ImproveCooling = 38,
    Collate = 39,
    ReverseOrder = 40,
    AboutPageOnly = 41,
    FineQuality = 42,
    TwoColor = 43,
    CropPrint = 44,
    Adjust4Inch = 46,
    WaitTime = 47,
    Spare = 48,
    AutoCutByDefault = 49,
};

class IPrinterInfo {
public:
    virtual ~IPrinterInfo() = default;
    virtual bool IsSupported(Feature feature) const = 0;
    virtual std::int32_t ValueOf(Feature feature) const = 0;
};

class ModelCapabilities final : public IPrinterInfo {
public:
    // Both objects are borrowed. Nothing is read before Build.
    ModelCapabilities(const ISetupPaths& paths, const IModelInfo& modelInfo) : paths_(paths), modelInfo_(modelInfo) {}

    void Build();

    bool IsSupported(Feature feature) const override;
    std::int32_t ValueOf(Feature feature) const override;

    const IModelInfo& Model() const { return modelInfo_; }

    // All three are null when memory ran short while they were built.
    MediaList* AllMedia() const { return allMedia_.get(); }
    BuiltInMediaList* BuiltInMedia() const { return builtInMedia_.get(); }
    const ResolutionList* Resolutions() const { return resolutions_.get(); }

private:
    void BuildLists();
    void SetWordFeatures();
    void SetResolutionFeatures();

    const ISetupPaths& paths_;
    const IModelInfo& modelInfo_;
    std::unique_ptr<MediaList> allMedia_;
    std::unique_ptr<BuiltInMediaList> builtInMedia_;
    std::unique_ptr<ResolutionList> resolutions_;
    std::map<Feature, bool> features_;
};
