// The device mode: every document setting of a print job. The spooler stores it and the printing side reads it.
//
// The private part is packed. Copy its wider fields; a reference to one (as std::min takes) may be misaligned.
#pragma once

#include "core/devmode/paper_ids.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr WORD kSpecVersion = 0x0401;
inline constexpr WORD kDriverVersion = 0x0500;
inline constexpr DWORD kSupportedFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES |
                                          DM_PRINTQUALITY | DM_YRESOLUTION | DM_TTOPTION | DM_FORMNAME;
static_assert(kSupportedFields == 0x1650F);

inline constexpr std::int16_t kMaxCopies = 9999;
inline constexpr std::uint8_t kRotatedDegrees = 180;
inline constexpr std::uint8_t kTwoColorPrintOn = 0x81;
inline constexpr std::uint32_t kShortReelDots = 295275; // 25 m at 300 dpi
inline constexpr std::uint32_t kLongReelDots = 779527;  // 66 m at 300 dpi

// The bits of JobHeader::InputMask and JobHeader::OutputMask.
namespace JobField {
inline constexpr std::uint16_t kPaperId = 0x01;
inline constexpr std::uint16_t kLength = 0x02;
inline constexpr std::uint16_t kCategoryWord = 0x04;
inline constexpr std::uint16_t kFlags = 0x08;
inline constexpr std::uint16_t kFeedAsLength = 0x10;
inline constexpr std::uint16_t kSplitCount = 0x20;
inline constexpr std::uint16_t kFeedInDots = 0x40;
inline constexpr std::uint16_t kTapeBlock = 0x80;
} // namespace JobField

// The bits of JobHeader::JobFlags.
namespace JobFlag {
inline constexpr std::uint32_t kCutEvery = 1U << 0;
inline constexpr std::uint32_t kMirror = 1U << 2;
inline constexpr std::uint32_t kNoCutAtEnd = 1U << 10;
inline constexpr std::uint32_t kTailCut = 1U << 11;
inline constexpr std::uint32_t kQualityMode = 1U << 16;
inline constexpr std::uint32_t kRotated = 1U << 20;
} // namespace JobFlag

// A device mode from outside may hold other values than the named ones.
enum class LengthUnit : std::uint8_t { Millimetre = 0, Inch = 1 }; // lengths in 0.1 mm or in 0.01 inch
enum class HalftoneMethod : std::uint8_t { Dither = 0, Binary = 1, ErrorDiffusion = 3 };
enum class CropMode : std::uint8_t { OffProduct = 0, OffShipping = 1, OnProduct = 2, OnShipping = 3 };

constexpr bool IsCropOn(CropMode mode)
{
    return mode == CropMode::OnProduct || mode == CropMode::OnShipping;
}

constexpr bool IsShippingLabel(CropMode mode)
{
    return mode == CropMode::OffShipping || mode == CropMode::OnShipping;
}

constexpr CropMode MakeCropMode(bool on, bool shippingLabel)
{
    return static_cast<CropMode>((on ? 2 : 0) | (shippingLabel ? 1 : 0));
}

using Signature = std::array<char, 4>;
inline constexpr Signature kHeaderSignature{'K', 'Q', 'X', 'N'};
inline constexpr Signature kPrivateSignature{'P', 'R', 'I', 'V'};

#pragma pack(push, 1)

struct JobTapeBlock {
    std::uint8_t JobTapeColor;
    std::uint8_t JobInkColor;
    std::uint8_t JobTwoColorPrint;
    std::uint8_t Reserved[5];
    std::uint32_t JobTapeLength;
    std::uint32_t JobTapeLengthLimit;
};

// What an application may fill to give settings directly, and what the printing side reads.
struct JobHeader {
    static constexpr std::uint16_t kSize = 30;

    std::uint16_t HeaderSize;
    std::uint16_t InputMask;  // the fields that the application gave
    std::uint16_t OutputMask; // the fields that are valid for the printing side
    std::uint16_t JobPaperId;
    std::uint16_t JobCategoryWord;
    std::uint16_t JobFeed;
    std::uint16_t JobSplitCount; // the split count plus 1
    std::uint16_t Reserved;
    std::uint16_t TapeBlockSize;
    std::uint32_t JobLength; // dots
    std::uint32_t JobFlags;
    Signature Tag;
    JobTapeBlock Tape;

    bool IsValid() const { return HeaderSize == kSize; }
    bool Gives(std::uint16_t field) const { return IsValid() && (InputMask & field) != 0; }
};
static_assert(sizeof(JobHeader) == 46);
static_assert(offsetof(JobHeader, HeaderSize) == 0);
static_assert(offsetof(JobHeader, InputMask) == 2);
static_assert(offsetof(JobHeader, OutputMask) == 4);
static_assert(offsetof(JobHeader, JobPaperId) == 6);
static_assert(offsetof(JobHeader, JobCategoryWord) == 8);
static_assert(offsetof(JobHeader, JobFeed) == 10);
static_assert(offsetof(JobHeader, JobSplitCount) == 12);
static_assert(offsetof(JobHeader, TapeBlockSize) == 16);
static_assert(offsetof(JobHeader, JobLength) == 18);
static_assert(offsetof(JobHeader, JobFlags) == 22);
static_assert(offsetof(JobHeader, Tag) == 26);
static_assert(offsetof(JobHeader, Tape) == 30);
static_assert(offsetof(JobHeader, Tape.JobTapeColor) == 30);
static_assert(offsetof(JobHeader, Tape.JobInkColor) == 31);
static_assert(offsetof(JobHeader, Tape.JobTwoColorPrint) == 32);
static_assert(offsetof(JobHeader, Tape.JobTapeLength) == 38);
static_assert(offsetof(JobHeader, Tape.JobTapeLengthLimit) == 42);

// The settings that switching crop printing off brings back.
struct CropSavedSettings {
    std::uint16_t PaperSize;
    std::uint8_t Mirror;
    std::uint8_t CutRearBlank;
    HalftoneMethod Halftone;
    std::uint8_t RotateDegree;
    std::uint32_t LabelLength;
    std::uint16_t Feed;
};

struct PrivateDevMode {
    ::JobHeader JobHeader;
    Signature Tag;
    std::uint32_t PrivateFlags;
    std::uint8_t Reserved54[80];
    COLORADJUSTMENT ColorAdjustment;
    std::uint8_t Reserved158[66];
    std::uint16_t MediaIndex;
    std::uint16_t Category0MediaIndex;
    std::uint8_t LabelFormatIndex; // counts from 1; 0 for none
    std::uint8_t Mirror;
    std::uint8_t Collate;
    std::uint8_t SplitCount;
    HalftoneMethod Halftone;
    std::int8_t Contrast;
    std::int8_t Brightness;
    std::uint32_t Length;        // dots
    std::uint32_t LabelLength;   // 0.1 mm
    std::uint32_t DisplayLength; // this and its bounds in Unit
    std::uint32_t DisplayLengthMax;
    std::uint32_t DisplayLengthMin;
    std::uint8_t AutoCut;
    std::uint8_t ReverseOrder;
    LengthUnit Unit;
    std::uint8_t HalfCut;
    std::uint8_t TapeCategory;
    std::uint8_t Reserved260[7];
    std::uint8_t UnitInitialized;
    std::uint8_t NoCutAtEnd;
    std::uint8_t TailCut;
    std::uint8_t FeedInDots; // says how the job header gives the feed
    std::uint16_t Feed;      // dots at dmYResolution
    std::int32_t FirstMediaIndex;
    std::uint8_t BidiEnabled;
    std::uint8_t QualityMode;
    std::uint8_t CutAtEnd;
    std::uint8_t CutEvery;
    std::uint32_t CutEveryNum;
    std::uint8_t Reserved285;
    std::uint8_t StartPrinting;
    std::uint8_t Reserved287[5];
    std::uint8_t ArrangeFontStroke;
    std::uint8_t Reserved293[4];
    std::uint8_t FeedSpecialSheet;
    std::uint8_t CutRearBlank;
    std::uint8_t DistributedPrinting;
    std::uint8_t MediaSizePriority;
    std::uint8_t RotateDegree;
    std::uint8_t PeelerFunction;
    std::uint32_t TapeLength; // dots at dmYResolution
    std::uint32_t TapeLengthLimit;
    std::uint8_t ThickenThinLine;
    std::uint8_t ImproveCooling;
    std::uint8_t TapeColor; // the media type in the high nibble, the colour in the low one
    std::uint8_t InkColor;
    std::uint8_t TwoColorPrint;
    std::int8_t RedLevel;
    std::int16_t CropOutputPaperSize;
    CropMode CropPrint;
    CropSavedSettings CropSave;
    std::uint8_t CropWarningSuppressed;
    std::uint8_t CropPrintPrintOrder;
    std::uint8_t Reserved334;
    std::uint8_t Adjust4Inch;
    std::uint8_t SetWaitTime;
    std::uint8_t Reserved337[3];

    bool IsOurs() const { return Tag == kPrivateSignature; }
};
static_assert(sizeof(PrivateDevMode) == 340);
static_assert(offsetof(PrivateDevMode, JobHeader) == 0);
static_assert(offsetof(PrivateDevMode, Tag) == 46);
static_assert(offsetof(PrivateDevMode, PrivateFlags) == 50);
static_assert(offsetof(PrivateDevMode, ColorAdjustment) == 134);
static_assert(offsetof(PrivateDevMode, MediaIndex) == 224);
static_assert(offsetof(PrivateDevMode, Category0MediaIndex) == 226);
static_assert(offsetof(PrivateDevMode, LabelFormatIndex) == 228);
static_assert(offsetof(PrivateDevMode, Mirror) == 229);
static_assert(offsetof(PrivateDevMode, Collate) == 230);
static_assert(offsetof(PrivateDevMode, SplitCount) == 231);
static_assert(offsetof(PrivateDevMode, Halftone) == 232);
static_assert(offsetof(PrivateDevMode, Contrast) == 233);
static_assert(offsetof(PrivateDevMode, Brightness) == 234);
static_assert(offsetof(PrivateDevMode, Length) == 235);
static_assert(offsetof(PrivateDevMode, LabelLength) == 239);
static_assert(offsetof(PrivateDevMode, DisplayLength) == 243);
static_assert(offsetof(PrivateDevMode, DisplayLengthMax) == 247);
static_assert(offsetof(PrivateDevMode, DisplayLengthMin) == 251);
static_assert(offsetof(PrivateDevMode, AutoCut) == 255);
static_assert(offsetof(PrivateDevMode, ReverseOrder) == 256);
static_assert(offsetof(PrivateDevMode, Unit) == 257);
static_assert(offsetof(PrivateDevMode, HalfCut) == 258);
static_assert(offsetof(PrivateDevMode, TapeCategory) == 259);
static_assert(offsetof(PrivateDevMode, UnitInitialized) == 267);
static_assert(offsetof(PrivateDevMode, NoCutAtEnd) == 268);
static_assert(offsetof(PrivateDevMode, TailCut) == 269);
static_assert(offsetof(PrivateDevMode, FeedInDots) == 270);
static_assert(offsetof(PrivateDevMode, Feed) == 271);
static_assert(offsetof(PrivateDevMode, FirstMediaIndex) == 273);
static_assert(offsetof(PrivateDevMode, BidiEnabled) == 277);
static_assert(offsetof(PrivateDevMode, QualityMode) == 278);
static_assert(offsetof(PrivateDevMode, CutAtEnd) == 279);
static_assert(offsetof(PrivateDevMode, CutEvery) == 280);
static_assert(offsetof(PrivateDevMode, CutEveryNum) == 281);
static_assert(offsetof(PrivateDevMode, StartPrinting) == 286);
static_assert(offsetof(PrivateDevMode, ArrangeFontStroke) == 292);
static_assert(offsetof(PrivateDevMode, FeedSpecialSheet) == 297);
static_assert(offsetof(PrivateDevMode, CutRearBlank) == 298);
static_assert(offsetof(PrivateDevMode, DistributedPrinting) == 299);
static_assert(offsetof(PrivateDevMode, MediaSizePriority) == 300);
static_assert(offsetof(PrivateDevMode, RotateDegree) == 301);
static_assert(offsetof(PrivateDevMode, PeelerFunction) == 302);
static_assert(offsetof(PrivateDevMode, TapeLength) == 303);
static_assert(offsetof(PrivateDevMode, TapeLengthLimit) == 307);
static_assert(offsetof(PrivateDevMode, ThickenThinLine) == 311);
static_assert(offsetof(PrivateDevMode, ImproveCooling) == 312);
static_assert(offsetof(PrivateDevMode, TapeColor) == 313);
static_assert(offsetof(PrivateDevMode, InkColor) == 314);
static_assert(offsetof(PrivateDevMode, TwoColorPrint) == 315);
static_assert(offsetof(PrivateDevMode, RedLevel) == 316);
static_assert(offsetof(PrivateDevMode, CropOutputPaperSize) == 317);
static_assert(offsetof(PrivateDevMode, CropPrint) == 319);
static_assert(offsetof(PrivateDevMode, CropSave.PaperSize) == 320);
static_assert(offsetof(PrivateDevMode, CropSave.Mirror) == 322);
static_assert(offsetof(PrivateDevMode, CropSave.CutRearBlank) == 323);
static_assert(offsetof(PrivateDevMode, CropSave.Halftone) == 324);
static_assert(offsetof(PrivateDevMode, CropSave.RotateDegree) == 325);
static_assert(offsetof(PrivateDevMode, CropSave.LabelLength) == 326);
static_assert(offsetof(PrivateDevMode, CropSave.Feed) == 330);
static_assert(offsetof(PrivateDevMode, CropWarningSuppressed) == 332);
static_assert(offsetof(PrivateDevMode, CropPrintPrintOrder) == 333);
static_assert(offsetof(PrivateDevMode, Adjust4Inch) == 335);
static_assert(offsetof(PrivateDevMode, SetWaitTime) == 336);

#pragma pack(pop)

struct DriverDevMode {
    DEVMODEW Public;
    PrivateDevMode Private;
};
static_assert(sizeof(DEVMODEW) == 220);
static_assert(sizeof(DriverDevMode) == 560);
