// The records in which the companion interface module describes a printer model and its media.
#pragma once

#include <cstddef>
#include <cstdint>

// The bits of ModelBlock::CapabilityWordA: what the mechanism can do.
namespace WordA {
inline constexpr std::uint32_t kCutEachLabel = 1U << 0;
inline constexpr std::uint32_t kCutEvery = 1U << 1;
inline constexpr std::uint32_t kHalfCut = 1U << 2;
inline constexpr std::uint32_t kManualCuttingLine = 1U << 3;
inline constexpr std::uint32_t kNoCutAtEnd = 1U << 4;
inline constexpr std::uint32_t kCutAtEnd = 1U << 5;
inline constexpr std::uint32_t kMirror = 1U << 6;
inline constexpr std::uint32_t kRotateOption = 1U << 7;
inline constexpr std::uint32_t kFeedSpecialSheet = 1U << 8;
inline constexpr std::uint32_t kFeedToImageEdge = 1U << 9;
inline constexpr std::uint32_t kPeeler = 1U << 10;
inline constexpr std::uint32_t kReelTape = 1U << 11;
inline constexpr std::uint32_t kThickenThinLine = 1U << 12;
inline constexpr std::uint32_t kImproveCooling = 1U << 13;
inline constexpr std::uint32_t kCollate = 1U << 14;
inline constexpr std::uint32_t kReverseOrder = 1U << 15;
inline constexpr std::uint32_t kAboutPageOnly = 1U << 16;
inline constexpr std::uint32_t kCuttingMarks = 1U << 17;
inline constexpr std::uint32_t kCropPrint = 1U << 18;
inline constexpr std::uint32_t kAdjust4Inch = 1U << 19;
inline constexpr std::uint32_t kWaitTime = 1U << 20;
inline constexpr std::uint32_t kSpare = 1U << 21;
inline constexpr std::uint32_t kAutoCutByDefault = 1U << 22;
} // namespace WordA

// The bits of ModelBlock::CapabilityWordB: how it prints.
namespace WordB {
inline constexpr std::uint32_t kRotatedFeed = 1U << 1;
inline constexpr std::uint32_t kSpeedPriority = 1U << 2;
inline constexpr std::uint32_t kQualityPriority = 1U << 3;
inline constexpr std::uint32_t kStartAtOnce = 1U << 4;
inline constexpr std::uint32_t kStartAfterPage = 1U << 5;
inline constexpr std::uint32_t kDoubleResolution = 1U << 8;
inline constexpr std::uint32_t kHalfResolution = 1U << 9;
inline constexpr std::uint32_t kFineQuality = 1U << 10;
inline constexpr std::uint32_t kTwoColor = 1U << 11;
} // namespace WordB

// The bits of ModelBlock::CapabilityWordC: what the driver offers for it.
namespace WordC {
inline constexpr std::uint32_t kArrangeFontStroke = 1U << 2;
inline constexpr std::uint32_t kMediaSizePriority = 1U << 3;
inline constexpr std::uint32_t kEastAsianDefaultPaper = 0x180;
inline constexpr std::uint32_t kCutLengthWarning = 1U << 10;
} // namespace WordC

// The bits of MediaRecord::Flags.
namespace MediaFlag {
inline constexpr std::uint32_t kSwapped = 1U << 1; // width and length change places in the media table
inline constexpr std::uint32_t kCropPrintOnly = 1U << 16;
inline constexpr std::uint32_t kAdjusted4Inch = 1U << 17;
inline constexpr std::uint32_t kOrdinary4Inch = 1U << 18;
} // namespace MediaFlag

enum class MediaKind : std::uint16_t {
    Tape = 2,
    CutTape = 5,
    Sheet = 8,
    Roll = 10,
    DieCut = 11,
    HeatShrinkTube = 17,
    PvcTube = 18,
    DieCutFlag = 19,
};

inline constexpr std::size_t kResolutionValueCount = 10;

#pragma pack(push, 2)

struct ModelBlock {
    static constexpr std::uint8_t kInvalidKind = 0xFF;

    std::uint16_t ModelId;
    wchar_t ModelName[32];
    std::uint8_t Unread66[4];
    std::uint32_t CapabilityWordB;
    std::uint32_t CapabilityWordC;
    std::uint32_t HeadWidthDots;
    std::uint8_t Unread82[8];
    std::uint16_t DefaultPaperId;
    std::int16_t DefaultLengthTenthMm;
    std::int16_t DefaultLengthDots;
    std::uint8_t Unread96[2];
    std::uint16_t Resolutions[kResolutionValueCount]; // five (x, y) pairs in dpi; a pair of zeros is empty
    std::int16_t DefaultXIndex;                       // counts single values, not pairs
    std::int16_t DefaultYIndex;
    std::uint8_t Unread122[2];
    std::uint16_t DefaultFeed;
    std::uint8_t Unread126[12];
    std::uint32_t CapabilityWordA;
    std::uint8_t Unread142[36];
    std::uint16_t EastAsianPaperId;
    std::uint8_t Unread180[2];
    std::uint16_t DefaultCropOutputSize;
    std::uint8_t Unread184[34];

    // The model's family, an ASCII digit.
    std::uint8_t Kind() const { return static_cast<std::uint8_t>(ModelId); }

    // The indexes were checked when the block came in.
    std::int16_t DefaultXDpi() const { return static_cast<std::int16_t>(Resolutions[DefaultXIndex]); }
    std::int16_t DefaultYDpi() const { return static_cast<std::int16_t>(Resolutions[DefaultYIndex]); }

    bool HasA(std::uint32_t bits) const { return (CapabilityWordA & bits) != 0; }
};
static_assert(sizeof(ModelBlock) == 218);
static_assert(offsetof(ModelBlock, CapabilityWordB) == 70);
static_assert(offsetof(ModelBlock, HeadWidthDots) == 78);
static_assert(offsetof(ModelBlock, DefaultPaperId) == 90);
static_assert(offsetof(ModelBlock, Resolutions) == 98);
static_assert(offsetof(ModelBlock, DefaultFeed) == 124);
static_assert(offsetof(ModelBlock, CapabilityWordA) == 138);
static_assert(offsetof(ModelBlock, EastAsianPaperId) == 178);
static_assert(offsetof(ModelBlock, DefaultCropOutputSize) == 182);

// A medium's size in one direction. Along the feed, an endless medium has 0.
struct MediaExtent {
    std::int16_t TenthMm;
    std::int16_t PrintableTenthMm;
    std::int16_t Dots;
    std::int16_t PrintableDots;
};

struct MediaRecord {
    wchar_t Name[32];
    wchar_t DisplayName[64]; // shown while the unit is the inch
    MediaKind Kind;          // bits 6 and 7 are flags
    std::uint16_t PaperId;
    MediaExtent Width;
    MediaExtent Length;
    std::int16_t SideMarginDots;
    std::int16_t EndMarginDots;
    std::uint16_t HeadStartDots; // between one end of the print head and the printable width
    std::uint16_t HeadEndDots;   // between the printable width and the other end
    std::int16_t LengthBoundDots;
    std::int16_t MaxLengthTenthMm; // 0 for none
    std::int16_t MinLengthTenthMm; // 0 for none
    std::uint8_t SplitCount;
    std::uint8_t SplitCountHigh; // only the media lists read the count as a word
    std::uint8_t Unread228[8];
    std::int16_t WidthCorrectionDots;  // per side
    std::int16_t LengthCorrectionDots; // per end
    std::uint16_t AlternatePaperId;    // the tape that a split medium is printed on
    std::uint8_t Unread242[6];
    std::uint32_t Flags;
    std::uint8_t Unread252[4];
    std::uint8_t AlternateEntry; // the table index of the other 4-inch variant
    std::uint8_t Unread257[15];

    bool HasFlag(std::uint32_t flag) const { return (Flags & flag) != 0; }
    MediaKind KindWithoutFlags() const { return static_cast<MediaKind>(static_cast<std::uint16_t>(Kind) & 0xFF3F); }
};
static_assert(sizeof(MediaRecord) == 272);
static_assert(offsetof(MediaRecord, Kind) == 192);
static_assert(offsetof(MediaRecord, Length) == 204);
static_assert(offsetof(MediaRecord, LengthBoundDots) == 220);
static_assert(offsetof(MediaRecord, SplitCount) == 226);
static_assert(offsetof(MediaRecord, WidthCorrectionDots) == 236);
static_assert(offsetof(MediaRecord, Flags) == 248);
static_assert(offsetof(MediaRecord, AlternateEntry) == 256);

#pragma pack(pop)
