// The model's media and resolutions as the print tickets see them, with sizes in 0.1 mm.
#pragma once

#include "core/model/model_info.h"
#include "core/model/servable_models.h"

#include <span>
#include <string>
#include <vector>

enum class MediaEntryKind : std::uint32_t {
    ContinuousTape = 0,
    DieCutLabel = 1,
    UserLabelFormat = 2,
    HeatShrinkTube = 3,
    PvcTube = 4,
    DieCutFlag = 5,
};

struct MediaEntry {
    std::wstring Name;
    std::wstring DisplayName;
    std::uint32_t MediaId = 0;
    std::uint32_t WidthTenthMm = 0;
    std::uint32_t LengthTenthMm = 0; // 0 for endless media
    std::uint32_t PrintableWidthTenthMm = 0;
    std::uint32_t PrintableLengthTenthMm = 0;
    std::uint32_t SideMarginTenthMm = 0;
    std::uint32_t EndMarginTenthMm = 0;
    std::uint32_t SplitCount = 0;
    MediaEntryKind Kind = MediaEntryKind::ContinuousTape;
    std::int32_t MaxLengthTenthMm = 0; // the medium's own; 0 for none
};

// The built-in media followed by the user's label formats.
class MediaList {
public:
    // Loads the list. Both objects are borrowed.
    MediaList(const ISetupPaths& paths, const IModelInfo& modelInfo);
    virtual ~MediaList() = default;

    // Asks the companion interface module and reads the label-format file afresh; returns the records read.
    virtual int Load();
    void Clear() { entries_.clear(); }

    std::span<const MediaEntry> Entries() const { return entries_; }
    int MediaCount() const { return static_cast<int>(entries_.size()); }
    const IModelInfo& Model() const { return modelInfo_; }

    // The entries found stay valid until the next load.
    const MediaEntry* FindMediaById(std::uint32_t id) const;
    // The first entry of that size, else the first of that width.
    const MediaEntry* FindMediaBySize(std::int32_t widthMicrons, std::int32_t lengthMicrons) const;

protected:
    MediaList(const MediaList&) = default;

    int LoadBuiltInMedia();
    void DropUserLabelFormats();

private:
    int LoadUserLabelFormats();

    std::vector<MediaEntry> entries_;
    const ISetupPaths& paths_;
    const IModelInfo& modelInfo_;
};

class BuiltInMediaList final : public MediaList {
public:
    // Starts as the built-in media of a list that was just loaded.
    explicit BuiltInMediaList(const MediaList& allMedia);

    int Load() override;
};

class ResolutionList {
public:
    explicit ResolutionList(const IModelInfo& modelInfo);

    std::span<const Resolution> Pairs() const { return pairs_; }
    const IModelInfo& Model() const { return modelInfo_; }

private:
    const IModelInfo& modelInfo_;
    std::vector<Resolution> pairs_;
};
