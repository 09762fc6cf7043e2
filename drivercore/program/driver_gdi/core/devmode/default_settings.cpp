/*
 * Overlays the built device mode with the settings file's section and, on request, writes a device
 * mode back to it. Both directions run through Setting entries that pair a key with a getter, a
 * setter and an optional effect, which keeps the job header or other dependent fields in line.
 * Reading has a fixed order: resolution, length, feed, paper, options, crop printing; later steps
 * use or replace what earlier ones stored. A missing key yields the field's current value, though
 * its effect still runs.
 */
#include "core/devmode/default_settings.h"

#include "core/devmode/crop_printing.h"
#include "core/devmode/default_dev_mode.h"
#include "core/devmode/label_formats.h"
#include "core/setup/setup_file.h"
#include "core/setup/setup_paths.h"

#include <algorithm>

namespace {

constexpr wchar_t kFileKey[] = L"JVPFileName";
constexpr wchar_t kSection[] = L"Default Setting";
constexpr wchar_t kSaveSettingKey[] = L"SaveSetting";

// A key of the file and its field. A value is cut to the width of the field, while its effect sees it whole.
struct Setting {
    using Effect = void (*)(DriverDevMode&, std::int32_t value);

    const wchar_t* Key;
    std::int32_t (*Get)(const DriverDevMode&);
    Effect Set;
    // Runs after Set, with the value as read, so it can rely on the field being up to date.
    Effect Also = nullptr;
    // A capability bit that the model must have for the setting to be read or written; 0 asks for
    // none.
    std::uint32_t NeedsWordA = 0;

    bool ExistsOn(const ModelBlock& block) const { return NeedsWordA == 0 || block.HasA(NeedsWordA); }
};

// Packed fields cannot be reached through member pointers.
#define FIELD(member)                                                                                                  \
    [](const DriverDevMode& mode) { return static_cast<std::int32_t>(mode.member); },                                  \
        [](DriverDevMode& mode, std::int32_t value) { mode.member = static_cast<decltype(mode.member)>(value); }

void SetJobFlag(DriverDevMode& mode, std::uint32_t flag, bool on)
{
    JobHeader& header = mode.Private.JobHeader;
    header.JobFlags = on ? header.JobFlags | flag : header.JobFlags & ~flag;
}

template <std::uint32_t Flag>
void FlagWhenSet(DriverDevMode& mode, std::int32_t value)
{
    SetJobFlag(mode, Flag, value != 0);
}

// Derives the millimetre lengths from the stored dots, not from the value passed in. 1181 dots at
// 300 dpi give (99991 + 50) / 100, or 1000 tenths of a millimetre.
void FollowLength(DriverDevMode& mode, std::int32_t)
{
    mode.Private.JobHeader.JobLength = mode.Private.Length;
    const auto dpi = static_cast<std::uint32_t>(mode.Public.dmYResolution);
    // Without a resolution the dots still reach the job header, but the millimetre lengths stay as
    // they were.
    if (dpi == 0)
        return;
    mode.Public.dmPaperLength = static_cast<short>((std::uint64_t{mode.Private.Length} * 25400 / dpi + 50) / 100);
    mode.Private.LabelLength = mode.Public.dmPaperLength;
}

void FollowFeed(DriverDevMode& mode, std::int32_t)
{
    mode.Private.JobHeader.JobFeed = mode.Private.Feed;
}

void FollowCollate(DriverDevMode& mode, std::int32_t value)
{
    mode.Public.dmCollate = value != 0 ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
}

// The header's flag has the opposite sense, so a value of 0 sets it.
void FollowCutAtEnd(DriverDevMode& mode, std::int32_t value)
{
    SetJobFlag(mode, JobFlag::kNoCutAtEnd, value == 0);
}

// Exactly kRotatedDegrees sets the flag; another angle clears it but stays in the field.
void FollowRotation(DriverDevMode& mode, std::int32_t value)
{
    SetJobFlag(mode, JobFlag::kRotated, value == kRotatedDegrees);
}

// Replaces what Set stored with the low eight bits: 300 becomes 44.
void KeepCutIntervalInAByte(DriverDevMode& mode, std::int32_t value)
{
    mode.Private.CutEveryNum = static_cast<std::uint8_t>(value);
}

// Shared by three settings: each call copies the three tape fields together, and the last one
// leaves the header complete.
void FollowTape(DriverDevMode& mode, std::int32_t)
{
    JobTapeBlock& tape = mode.Private.JobHeader.Tape;
    tape.JobInkColor = mode.Private.InkColor;
    tape.JobTapeColor = mode.Private.TapeColor;
    tape.JobTapeLength = mode.Private.TapeLength;
}

// These five stand apart from kOptions because their order matters: FollowLength divides by the
// vertical resolution, and the paper may replace length and feed.
constexpr Setting kLength{L"Length", FIELD(Private.Length), FollowLength};
constexpr Setting kFeed{L"Feed", FIELD(Private.Feed), FollowFeed};
constexpr Setting kPaperSize{L"PaperSize", FIELD(Public.dmPaperSize)};
constexpr Setting kXResolution{L"Resolution", FIELD(Public.dmPrintQuality)};
constexpr Setting kYResolution{L"YResolution", FIELD(Public.dmYResolution)};

// The settings that do not depend on each other.
constexpr Setting kOptions[] = {
    {L"Orientation", FIELD(Public.dmOrientation)},
    {L"Copies", FIELD(Public.dmCopies)},
    {L"Collate", FIELD(Private.Collate), FollowCollate},
    {L"ReverseOrder", FIELD(Private.ReverseOrder)},
    {L"QualityMode", FIELD(Private.QualityMode)},
    {L"StartPrinting", FIELD(Private.StartPrinting)},
    {L"Halftone", FIELD(Private.Halftone)},
    {L"Contrast", FIELD(Private.Contrast)},
    {L"Brightness", FIELD(Private.Brightness)},
    {L"TailCut", FIELD(Private.TailCut), FlagWhenSet<JobFlag::kTailCut>},
    {L"CutAtEnd", FIELD(Private.CutAtEnd), FollowCutAtEnd, WordA::kCutAtEnd},
    {L"CutEvery", FIELD(Private.CutEvery), FlagWhenSet<JobFlag::kCutEvery>, WordA::kCutEvery},
    {L"CutEveryNum", FIELD(Private.CutEveryNum), KeepCutIntervalInAByte, WordA::kCutEvery},
    {L"Mirror", FIELD(Private.Mirror), FlagWhenSet<JobFlag::kMirror>},
    {L"Unit", FIELD(Private.Unit)},
    {L"CutRearBlank", FIELD(Private.CutRearBlank)},
    {L"DistributedPrinting", FIELD(Private.DistributedPrinting)},
    {L"RotateDegree", FIELD(Private.RotateDegree), FollowRotation},
    {L"PeelerFunction", FIELD(Private.PeelerFunction), nullptr, WordA::kPeeler},
    {L"InkColor", FIELD(Private.InkColor), FollowTape},
    {L"TapeColor", FIELD(Private.TapeColor), FollowTape},
    {L"TapeLength", FIELD(Private.TapeLength), FollowTape},
    {L"ThickenThinLine", FIELD(Private.ThickenThinLine)},
    {L"ImproveCooling", FIELD(Private.ImproveCooling)},
    {L"TwoColorPrint", FIELD(Private.TwoColorPrint)},
    {L"RedLevel", FIELD(Private.RedLevel)},
    {L"CropPrint", FIELD(Private.CropPrint)},
    {L"CropPrintPrintOrder", FIELD(Private.CropPrintPrintOrder)},
    {L"CropOutputPaperSize", FIELD(Private.CropOutputPaperSize)},
    {L"Adjust4Inch", FIELD(Private.Adjust4Inch)},
    {L"SetWaitTime", FIELD(Private.SetWaitTime)},
};

#undef FIELD

std::int32_t ReadDefaultSetting(const wchar_t* key, std::int32_t fallback, const std::wstring& file)
{
    // The call returns an unsigned number; the cast gives a negative fallback its sign back. A key
    // whose text is no number yields 0, not the fallback.
    return static_cast<std::int32_t>(GetPrivateProfileIntW(kSection, key, fallback, file.c_str()));
}

void WriteDefaultSetting(std::int32_t value, const wchar_t* key, const std::wstring& file)
{
    WritePrivateProfileStringW(kSection, key, std::to_wstring(value).c_str(), file.c_str());
}

void Store(const Setting& setting, std::int32_t value, DriverDevMode& devMode)
{
    setting.Set(devMode, value);
    if (setting.Also)
        setting.Also(devMode, value);
}

// The medium of a label-format id: the base medium of the format at that place in the file, as a merge takes it.
// Nothing where the place holds no format, or one whose medium the model does not have.
std::optional<std::uint16_t> LabelFormatMedium(short paperSize, const ModelContext& model,
                                               const SpoolerPrinter& printer)
{
    // The caller has checked the lower bound, so the difference is not negative.
    const std::size_t index = paperSize - kFirstLabelFormatPaperId;
    const auto formats = LoadLabelFormats(printer);
    if (!formats || index >= formats->size())
        return std::nullopt;
    return FindMediaRecord(model, static_cast<std::uint16_t>((*formats)[index].BasePaperId));
}

// A label format keeps its paper id and takes everything else from the medium that it is based on. An id that names
// no format is no paper, so the default one stays.
void ApplyPaperSize(DriverDevMode& devMode, const DriverDevMode& built, const ModelContext& model,
                    const SpoolerPrinter& printer)
{
    const short paperSize = devMode.Public.dmPaperSize;
    // 0 stands for no label format, which is why the formats are numbered from 1 further down: the
    // first format id gives 1.
    devMode.Private.LabelFormatIndex = 0;
    // Outside the label-format range the id is looked up directly; one without a record stays,
    // along with the length and feed stored before.
    if (paperSize < kFirstLabelFormatPaperId || paperSize >= LabelFormatPaperId(kMaxLabelFormats)) {
        if (const auto record = FindMediaRecord(model, static_cast<std::uint16_t>(paperSize)))
            ApplyMediaRecord(devMode, model, *record, false);
        return;
    }
    if (const auto record = LabelFormatMedium(paperSize, model, printer)) {
        devMode.Private.LabelFormatIndex = static_cast<std::uint8_t>(paperSize - kFirstLabelFormatPaperId + 1);
        ApplyMediaRecord(devMode, model, *record, true);
    } else if (const auto defaultRecord = FindMediaRecord(model, built.Public.dmPaperSize)) {
        ApplyMediaRecord(devMode, model, *defaultRecord, false);
    } else {
        devMode.Public.dmPaperSize = built.Public.dmPaperSize;
    }
}

} // namespace

bool ReadDefaultSettings(DriverDevMode& devMode, const ModelContext& model, const SpoolerPrinter& printer)
{
    const auto file = ReadSetupPathForPrinter(kFileKey, printer);
    if (!file || SetupPaths(printer).PathByKind(SetupKind::LabelFormatFile).empty())
        return false;
    // A file that is not there answers every key with its fallback; most printers have none, so it is not asked.
    const bool exists = GetFileAttributesW(file->c_str()) != INVALID_FILE_ATTRIBUTES;
    // Taken before the file changes anything, since the default paper and the settings from before
    // crop printing are both needed later.
    const DriverDevMode built = devMode;
    const auto valueOf = [&](const Setting& setting) {
        return exists ? ReadDefaultSetting(setting.Key, setting.Get(devMode), *file) : setting.Get(devMode);
    };

    Store(kXResolution, valueOf(kXResolution), devMode);
    // Checked before it is stored, because FollowLength divides by it; a 0 ends the reading with
    // the length, paper and options untouched.
    const std::int32_t yResolution = valueOf(kYResolution);
    if (yResolution == 0)
        return false;
    Store(kYResolution, yResolution, devMode);
    for (const Setting& setting : {kLength, kFeed, kPaperSize})
        Store(setting, valueOf(setting), devMode);
    // Runs after length and feed are stored, so a medium with a length of its own replaces the
    // file's values for both.
    ApplyPaperSize(devMode, built, model, printer);
    for (const Setting& setting : kOptions) {
        // A setting that the model lacks keeps its built value, even when the file names it.
        if (setting.ExistsOn(model.Block))
            Store(setting, valueOf(setting), devMode);
    }
    // The file keeps no settings for the end of crop printing, so that brings back the built ones.
    KeepSettingsBeforeCrop(devMode, built);
    return true;
}

bool SaveDefaultSettings(const DriverDevMode& devMode, const ModelContext& model, bool applied,
                         const SpoolerPrinter& printer)
{
    const auto file = ReadSetupPathForPrinter(kFileKey, printer);
    if (!file || ReadDefaultSetting(kSaveSettingKey, 0, *file) == 0)
        return false;
    const auto write = [&](const Setting& setting) {
        if (setting.ExistsOn(model.Block))
            WriteDefaultSetting(setting.Get(devMode), setting.Key, *file);
    };
    if (applied) {
        std::ranges::for_each(std::array{kLength, kFeed, kPaperSize, kXResolution, kYResolution}, write);
        std::ranges::for_each(kOptions, write);
    }
    // Clearing the key uses up the request, also when the settings were not applied, so later
    // calls write nothing until it is set again.
    WriteDefaultSetting(0, kSaveSettingKey, *file);
    return applied;
}
