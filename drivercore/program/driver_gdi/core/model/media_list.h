// The model's media and resolutions as the print tickets see them, with sizes in 0.1 mm.
#pragma once

#include "core/base/lengths.h"
#include "core/devmode/label_formats.h"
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

// A medium that is made once with the print area of the ordinary head and once with a full 4 inches.
enum class FourInchVariant : std::uint8_t { None, Ordinary, Adjusted };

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
    // The shortest and the longest label where the job decides the length, as a merge limits it.
    std::int32_t MinLengthTenthMm = kMinLengthTenthMm;
    std::int32_t MaxLengthTenthMm = kMaxLengthTenthMm;
    FourInchVariant Variant = FourInchVariant::None;
    std::uint32_t TwinId = 0; // the other variant's id
};

// Whether the job decides the length, not the medium.
constexpr bool HasFreeLength(const MediaEntry& media)
{
    return media.Kind == MediaEntryKind::ContinuousTape || media.Kind == MediaEntryKind::UserLabelFormat ||
           media.Kind == MediaEntryKind::HeatShrinkTube || media.Kind == MediaEntryKind::PvcTube;
}

// What a size is matched against besides the list.
struct HeldMedium {
    const MediaEntry* Media = nullptr; // the device mode's, which stays wherever the size fits it
    bool Adjusted4Inch = false;        // which of two variants the device mode asks for
};

// The built-in media followed by the user's label formats.
class MediaList {
public:
    // Loads the list. Both objects are borrowed.
    MediaList(const ISetupPaths& paths, const IModelInfo& modelInfo);
    virtual ~MediaList() = default;

    // Asks the companion interface module and reads the label-format file afresh; returns the records read.
    virtual int Load();
    void Clear()
    {
        entries_.clear();
        leftOutVariants_.clear();
        records_.clear();
        labelFormats_.clear();
    }

    std::span<const MediaEntry> Entries() const { return entries_; }
    int MediaCount() const { return static_cast<int>(entries_.size()); }
    const IModelInfo& Model() const { return modelInfo_; }
    // What the last load read, as the companion module answered it and as the label-format file holds them.
    const MediaRecords& Records() const { return records_; }
    std::span<const LabelFormatRecord> LabelFormats() const { return labelFormats_; }

    // The entries found stay valid until the next load.
    const MediaEntry* FindMediaById(std::uint32_t id) const;
    // A variant that the list leaves out is found as its ordinary twin.
    const MediaEntry* FindMediaOrTwin(std::uint32_t id) const;
    // The held medium where the size fits it; else the first entry of that size, the first of free length of that
    // width, or the first of that width; of two variants the one asked for.
    const MediaEntry* FindMediaBySize(std::int32_t widthMicrons, std::int32_t lengthMicrons,
                                      const HeldMedium& held = {}) const;
    // The medium's other variant where it has one and the adjustment asks for it.
    const MediaEntry& VariantFor(const MediaEntry& media, bool adjusted4Inch) const;

protected:
    MediaList(const MediaList&) = default;

    int LoadBuiltInMedia();
    void DropUserLabelFormats();

private:
    int LoadUserLabelFormats();

    std::vector<MediaEntry> entries_;
    std::vector<MediaEntry> leftOutVariants_; // offered only in the United States and Canada
    MediaRecords records_;
    ::LabelFormats labelFormats_;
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
