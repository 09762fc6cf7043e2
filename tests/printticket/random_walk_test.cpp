// Random walks of merges and conversions, as applications and the print system make them one after the other, with
// the rules that hold after every one of them. WALK_STEPS says how many steps the walks of a suite take together,
// and WALK_SEED with which walk they begin. A step depends on nothing but its walk's seed and its place, so a failure
// names the steps that show it, and WALK_REPLAY="seed/place seed/place ..." runs just those.
#include "core/base/bytes.h"
#include "core/base/strings.h"
#include "tests/printticket/other_converter.h"
#include "tests/robustness/mutator.h"
#include "tests/robustness/setting.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>

namespace {

// With the default settings this gives 320 / 20 = 16 walks, seeds 1 to 16.
constexpr std::uint32_t kDefaultSteps = 320;
// Places in a walk run from 0 to 19. Make does not read this number, so changing it alters how
// many walks there are and how long they get, but a "seed/place" still names the same step.
constexpr std::uint32_t kStepsPerWalk = 20;

// ---- The fields of a device mode, to say which ones differ ----

struct Field {
    // The member's path as the macro spells it. The lists below pick fields by comparing this
    // text, so a name written there in another way selects nothing.
    const char* Name;
    // In bytes, counted from the start of DriverDevMode and not of its public or private part.
    std::size_t Offset, Size;
};

// The member's path serves as text, for offsetof and for sizeof at once, so a row's name cannot
// drift away from the bytes that it stands for.
#define FIELD(member)                                                                                                  \
    Field                                                                                                              \
    {                                                                                                                  \
#member, offsetof(DriverDevMode, member), sizeof(DriverDevMode::member)                                        \
    }

// Rows stand in the order of memory and leave no gap, which CoversEveryByte demands. Reserved
// members have rows of their own for that reason, and nested structures are listed by their
// innermost members so that a difference is named precisely.
constexpr Field kFields[] = {
    FIELD(Public.dmDeviceName),
    FIELD(Public.dmSpecVersion),
    FIELD(Public.dmDriverVersion),
    FIELD(Public.dmSize),
    FIELD(Public.dmDriverExtra),
    FIELD(Public.dmFields),
    FIELD(Public.dmOrientation),
    FIELD(Public.dmPaperSize),
    FIELD(Public.dmPaperLength),
    FIELD(Public.dmPaperWidth),
    FIELD(Public.dmScale),
    FIELD(Public.dmCopies),
    FIELD(Public.dmDefaultSource),
    FIELD(Public.dmPrintQuality),
    FIELD(Public.dmColor),
    FIELD(Public.dmDuplex),
    FIELD(Public.dmYResolution),
    FIELD(Public.dmTTOption),
    FIELD(Public.dmCollate),
    FIELD(Public.dmFormName),
    FIELD(Public.dmLogPixels),
    FIELD(Public.dmBitsPerPel),
    FIELD(Public.dmPelsWidth),
    FIELD(Public.dmPelsHeight),
    FIELD(Public.dmDisplayFlags),
    FIELD(Public.dmDisplayFrequency),
    FIELD(Public.dmICMMethod),
    FIELD(Public.dmICMIntent),
    FIELD(Public.dmMediaType),
    FIELD(Public.dmDitherType),
    FIELD(Public.dmReserved1),
    FIELD(Public.dmReserved2),
    FIELD(Public.dmPanningWidth),
    FIELD(Public.dmPanningHeight),
    FIELD(Private.JobHeader.HeaderSize),
    FIELD(Private.JobHeader.InputMask),
    FIELD(Private.JobHeader.OutputMask),
    FIELD(Private.JobHeader.JobPaperId),
    FIELD(Private.JobHeader.JobCategoryWord),
    FIELD(Private.JobHeader.JobFeed),
    FIELD(Private.JobHeader.JobSplitCount),
    FIELD(Private.JobHeader.Reserved),
    FIELD(Private.JobHeader.TapeBlockSize),
    FIELD(Private.JobHeader.JobLength),
    FIELD(Private.JobHeader.JobFlags),
    FIELD(Private.JobHeader.Tag),
    FIELD(Private.JobHeader.Tape.JobTapeColor),
    FIELD(Private.JobHeader.Tape.JobInkColor),
    FIELD(Private.JobHeader.Tape.JobTwoColorPrint),
    FIELD(Private.JobHeader.Tape.Reserved),
    FIELD(Private.JobHeader.Tape.JobTapeLength),
    FIELD(Private.JobHeader.Tape.JobTapeLengthLimit),
    FIELD(Private.Tag),
    FIELD(Private.PrivateFlags),
    FIELD(Private.Reserved54),
    FIELD(Private.ColorAdjustment),
    FIELD(Private.Reserved158),
    FIELD(Private.MediaIndex),
    FIELD(Private.Category0MediaIndex),
    FIELD(Private.LabelFormatIndex),
    FIELD(Private.Mirror),
    FIELD(Private.Collate),
    FIELD(Private.SplitCount),
    FIELD(Private.Halftone),
    FIELD(Private.Contrast),
    FIELD(Private.Brightness),
    FIELD(Private.Length),
    FIELD(Private.LabelLength),
    FIELD(Private.DisplayLength),
    FIELD(Private.DisplayLengthMax),
    FIELD(Private.DisplayLengthMin),
    FIELD(Private.AutoCut),
    FIELD(Private.ReverseOrder),
    FIELD(Private.Unit),
    FIELD(Private.HalfCut),
    FIELD(Private.TapeCategory),
    FIELD(Private.Reserved260),
    FIELD(Private.UnitInitialized),
    FIELD(Private.NoCutAtEnd),
    FIELD(Private.TailCut),
    FIELD(Private.FeedInDots),
    FIELD(Private.Feed),
    FIELD(Private.FirstMediaIndex),
    FIELD(Private.BidiEnabled),
    FIELD(Private.QualityMode),
    FIELD(Private.CutAtEnd),
    FIELD(Private.CutEvery),
    FIELD(Private.CutEveryNum),
    FIELD(Private.Reserved285),
    FIELD(Private.StartPrinting),
    FIELD(Private.Reserved287),
    FIELD(Private.ArrangeFontStroke),
    FIELD(Private.Reserved293),
    FIELD(Private.FeedSpecialSheet),
    FIELD(Private.CutRearBlank),
    FIELD(Private.DistributedPrinting),
    FIELD(Private.MediaSizePriority),
    FIELD(Private.RotateDegree),
    FIELD(Private.PeelerFunction),
    FIELD(Private.TapeLength),
    FIELD(Private.TapeLengthLimit),
    FIELD(Private.ThickenThinLine),
    FIELD(Private.ImproveCooling),
    FIELD(Private.TapeColor),
    FIELD(Private.InkColor),
    FIELD(Private.TwoColorPrint),
    FIELD(Private.RedLevel),
    FIELD(Private.CropOutputPaperSize),
    FIELD(Private.CropPrint),
    FIELD(Private.CropSave.PaperSize),
    FIELD(Private.CropSave.Mirror),
    FIELD(Private.CropSave.CutRearBlank),
    FIELD(Private.CropSave.Halftone),
    FIELD(Private.CropSave.RotateDegree),
    FIELD(Private.CropSave.LabelLength),
    FIELD(Private.CropSave.Feed),
    FIELD(Private.CropWarningSuppressed),
    FIELD(Private.CropPrintPrintOrder),
    FIELD(Private.Reserved334),
    FIELD(Private.Adjust4Inch),
    FIELD(Private.SetWaitTime),
    FIELD(Private.Reserved337),
};

#undef FIELD

// Follows the table as one chain: a row has to start where the row before it ended. This finds a
// missing row, a doubled one, two in the wrong order and padding between members. For example,
// dmDeviceName takes 32 wide characters of 2 bytes, so dmSpecVersion has to start at 64.
constexpr bool CoversEveryByte()
{
    std::size_t end = 0;
    for (const Field& field : kFields) {
        if (field.Offset != end)
            return false;
        end += field.Size;
    }
    // The chain must also reach the end of the structure, or members added at its tail would go
    // unnoticed.
    return end == sizeof(DriverDevMode);
}
// A new member without a row stops the build here. Without this, Differences would skip the
// member's bytes and the walks would pass over changes in it.
static_assert(CoversEveryByte());

// The settings that neither the medium nor the resolution decide. Crop printing decides the last four.
constexpr std::string_view kOtherSettings[] = {"Public.dmColor",
                                               "Public.dmDuplex",
                                               "Public.dmTTOption",
                                               "Public.dmCollate",
                                               "Private.PrivateFlags",
                                               "Private.ColorAdjustment",
                                               "Private.Collate",
                                               "Private.Contrast",
                                               "Private.Brightness",
                                               "Private.AutoCut",
                                               "Private.ReverseOrder",
                                               "Private.Unit",
                                               "Private.HalfCut",
                                               "Private.NoCutAtEnd",
                                               "Private.TailCut",
                                               "Private.CutAtEnd",
                                               "Private.CutEvery",
                                               "Private.CutEveryNum",
                                               "Private.StartPrinting",
                                               "Private.ArrangeFontStroke",
                                               "Private.FeedSpecialSheet",
                                               "Private.DistributedPrinting",
                                               "Private.MediaSizePriority",
                                               "Private.PeelerFunction",
                                               "Private.ThickenThinLine",
                                               "Private.ImproveCooling",
                                               "Private.TapeColor",
                                               "Private.InkColor",
                                               "Private.TwoColorPrint",
                                               "Private.RedLevel",
                                               "Private.CropPrintPrintOrder",
                                               "Private.Adjust4Inch",
                                               "Private.SetWaitTime",
                                               "Private.Mirror",
                                               "Private.Halftone",
                                               "Private.CutRearBlank",
                                               "Private.RotateDegree"};
// Counts from the end of kOtherSettings: Mirror, Halftone, CutRearBlank and RotateDegree.
// CheckStep drops them by moving the end of the list, so a new setting that crop printing does not
// decide belongs before Private.Mirror.
constexpr std::size_t kCropDecidedSettings = 4;

// Which medium a device mode is on, and its length.
constexpr std::string_view kMediumFields[] = {
    "Public.dmPaperSize",          "Public.dmPaperLength",     "Public.dmPaperWidth", "Private.MediaIndex",
    "Private.Category0MediaIndex", "Private.LabelFormatIndex", "Private.SplitCount",  "Private.LabelLength"};

// A partial ticket has to keep these unless it names a quality or the step wrote a resolution into
// the base device mode. The driver's own ticket has to carry them onto the default.
constexpr std::string_view kResolutionFields[] = {"Public.dmPrintQuality", "Public.dmYResolution",
                                                  "Private.QualityMode"};

// What a merge counts anew when it brings the resolution back to the model's own.
constexpr std::string_view kCountedAtTheResolution[] = {"Public.dmPrintQuality",
                                                        "Public.dmYResolution",
                                                        "Private.Length",
                                                        "Private.Feed",
                                                        "Private.TapeLength",
                                                        "Private.JobHeader.JobLength",
                                                        "Private.JobHeader.JobFeed",
                                                        "Private.JobHeader.Tape.JobTapeLength"};

// The switch and paper of crop printing, and the values in CropSave. A partial ticket may touch
// them only when it names a medium or crop printing itself.
constexpr std::string_view kCropFields[] = {"Private.CropPrint",
                                            "Private.CropOutputPaperSize",
                                            "Private.CropSave.PaperSize",
                                            "Private.CropSave.Mirror",
                                            "Private.CropSave.CutRearBlank",
                                            "Private.CropSave.Halftone",
                                            "Private.CropSave.RotateDegree",
                                            "Private.CropSave.LabelLength",
                                            "Private.CropSave.Feed"};

// Text for a failure message only. The comparison itself works on bytes, in Differences.
std::string ValueAt(const DriverDevMode& devMode, const Field& field)
{
    const auto bytes = BytesOf(devMode).subspan(field.Offset, field.Size);
    std::uint64_t value = 0;
    if (field.Name == std::string_view("Public.dmFormName") || field.Name == std::string_view("Public.dmDeviceName")) {
        // The string holds as many characters as the field and ends with a terminator of its own,
        // so a name that fills its field is still read within bounds. Reading through c_str()
        // stops at the first null.
        std::wstring text(field.Size / sizeof(wchar_t), L'\0');
        std::memcpy(text.data(), bytes.data(), field.Size);
        return '"' + WideToAnsiAcp(text.c_str()) + '"';
    }
    // The bytes go into the low end of a zeroed 64-bit number, so values print unsigned: a
    // dmPrintQuality of -4 shows as 65532.
    if (field.Size <= 4) {
        std::memcpy(&value, bytes.data(), field.Size);
        return std::to_string(value);
    }
    // Longer fields, such as reserved blocks, print byte by byte in hex without leading zeros: the
    // bytes 05 and FF give "[ 5 ff ]".
    std::ostringstream text;
    for (const std::byte byte : bytes)
        text << std::hex << std::to_integer<int>(byte) << ' ';
    return "[ " + text.str() + "]";
}

// The fields, of those named (or of all), in which two device modes differ, as "name before -> after".
std::string Differences(const DriverDevMode& before, const DriverDevMode& after,
                        std::function<bool(std::string_view)> among = nullptr)
{
    // Comparing bytes instead of values means that the characters behind a name's terminator count
    // too. Two form names that print alike can therefore still be reported as different.
    const auto a = BytesOf(before);
    const auto b = BytesOf(after);
    std::string differences;
    for (const Field& field : kFields) {
        // Without a predicate, every field of the table is compared.
        if (among && !among(field.Name))
            continue;
        if (!std::ranges::equal(a.subspan(field.Offset, field.Size), b.subspan(field.Offset, field.Size)))
            differences +=
                std::string(field.Name) + ' ' + ValueAt(before, field) + " -> " + ValueAt(after, field) + "; ";
    }
    return differences;
}

// The predicate keeps a view of the names and no copy. The array or vector behind it has to live
// until Differences returns, as it does in the calls below.
auto Among(std::span<const std::string_view> names)
{
    return [names](std::string_view name) { return std::ranges::find(names, name) != names.end(); };
}

// Tickets have no word for a custom page: it comes back as the medium that holds it, under that medium's name.
DriverDevMode AsTicketsNameIt(DriverDevMode devMode, const DriverDevMode& converted)
{
    // Applies only if the medium stayed the same. If the conversion chose another one, the custom
    // paper size stays in place and shows up as a difference. Only the paper size and form name
    // are taken over from the converted device mode, so the other fields are still compared in
    // full.
    if (devMode.Public.dmPaperSize == kCustomPaperId && converted.Private.MediaIndex == devMode.Private.MediaIndex) {
        devMode.Public.dmPaperSize = converted.Public.dmPaperSize;
        std::ranges::copy(converted.Public.dmFormName, devMode.Public.dmFormName);
    }
    return devMode;
}

// ---- Steps ----

constexpr short kResolutions[] = {0, 1, 72, 150, 180, 203, 300, 360, 600, 720, -1, -4};
// The flags that MakeMerge draws a random dmFields from. Flags outside this list never appear in a
// dmFields that it makes up.
constexpr DWORD kPublicFields[] = {DM_ORIENTATION,  DM_PAPERSIZE,   DM_PAPERLENGTH, DM_PAPERWIDTH, DM_COPIES,
                                   DM_PRINTQUALITY, DM_YRESOLUTION, DM_FORMNAME,    DM_SCALE};

// Apply turns a kind into calls and CheckStep decides what may differ afterwards, so a new kind
// needs a case in both and a share of the draw in StepMaker::Make. OwnTicket and OtherTicket must
// change nothing; the others may change something, with OwnTicketOntoDefault the strictest about
// what has to arrive.
enum class Kind { Merge, OwnTicket, OwnTicketOntoDefault, OtherTicket, OtherDevMode, PartialTicket };

// What a step asks for. Only what it names may change.
struct Step {
    // Goes into WALK_REPLAY as it stands, where Walk takes it apart at the slash.
    std::string Id; // seed/place
    Kind What = Kind::Merge;
    std::string Description;

    // A merge: the public part that the caller gives, over the current device mode's. A ticket: what the caller
    // wrote into the public part of the device mode that it converts the ticket onto.
    std::function<void(DEVMODEW&)> Change;
    // Written after Change has run, so it decides the flags whatever Change did. Without a value,
    // the flags of the current device mode stay, even if Change wrote fields that they do not
    // cover.
    std::optional<DWORD> Fields; // the caller's dmFields, or the current ones
    // Merged then sets dmDriverExtra to 0, so that the input says it has no private part.
    bool PublicOnly = false;

    // A ticket: its content, or for the driver's own ticket the share of its features that is left out.
    std::string Content;
    // CheckStep reads these flags and not the content. Whoever adds a feature to Content has to
    // set the matching flag, or the change that the ticket asks for is reported as a fault.
    bool NamesMedium = false, NamesQuality = false, NamesCopies = false, NamesOrientation = false,
         NamesCropPrinting = false;
    // From 0 to 4. With 3, an element of the ticket is removed with a chance of 3 in 8.
    int LeftOutInEight = 0;
    // Kept in the step so that a later run, for instance while Shortest tries fewer steps, draws
    // the same numbers again.
    std::uint32_t LeftOutSeed = 0;
    // The ticket passes through ValidatePrintTicket before it is converted. For a partial ticket
    // this also ends the comparison with the device mode before it.
    bool Validated = false;
    // The length and feed that the ticket names, in microns.
    std::optional<int> LengthMicrons, FeedMicrons;
};

// A resolution that an application writes into a public part, as two of them.
std::function<void(DEVMODEW&)> ApplicationResolution(Mutator& chance, std::ostream& text)
{
    // The description is written while the numbers are drawn, so it names what the returned
    // function will write.
    const short x = chance.Pick(kResolutions);
    // In two of three cases both directions get the same value. In the rest y is drawn anew, which
    // may still give x.
    const short y = chance.OneIn(3) ? chance.Pick(kResolutions) : x;
    text << x << 'x' << y;
    // Captures by value, because the function is stored in the step and runs long after this call
    // has ended.
    return [=](DEVMODEW& given) {
        given.dmPrintQuality = x;
        given.dmYResolution = y;
    };
}

// Makes steps from numbers alone and keeps no state between calls, so steps can be made in any
// order or singly. The order of the draws is part of what a "seed/place" means: a draw added,
// removed or moved shifts the ones after it, and ids noted earlier then name other steps.
class StepMaker {
public:
    // The media must not be empty, since AddMedium takes their smallest and largest and the draws
    // pick from them.
    StepMaker(std::vector<short> media, bool cropPrinting) : media_(std::move(media)), cropPrinting_(cropPrinting) {}

    Step Make(std::uint32_t seed, std::uint32_t place) const
    {
        // Gives a step its own generator, so making step 7 does not need steps 0 to 6. The factor
        // keeps walks apart: seed 1 uses 1000003 to 1000022, and seed 2 starts at 2000006. Large
        // seeds wrap around in unsigned arithmetic, which is well defined.
        Mutator chance(seed * 1000003U + place);
        Step step;
        step.Id = std::to_string(seed) + '/' + std::to_string(place);
        std::ostringstream text;
        // Of ten outcomes, four are merges, 4 to 7 are one kind each, and the last two are partial
        // tickets.
        switch (chance.Below(10)) {
        case 0:
        case 1:
        case 2:
        case 3:
            MakeMerge(chance, step, text);
            break;
        case 4:
            step.What = Kind::OwnTicketOntoDefault;
            text << "own ticket onto the printer's default";
            break;
        case 5:
            step.What = Kind::OwnTicket;
            // Half of these tickets stay whole; the others lose between one and four eighths of
            // their elements.
            step.LeftOutInEight = chance.OneIn(2) ? 0 : 1 + static_cast<int>(chance.Below(4));
            step.LeftOutSeed = static_cast<std::uint32_t>(chance.Below(UINT32_MAX));
            // Only a whole ticket is validated here, because Apply then requires validation to
            // leave the ticket unchanged.
            step.Validated = step.LeftOutInEight == 0 && chance.OneIn(2);
            text << "own ticket";
            if (step.LeftOutInEight != 0)
                text << " without " << step.LeftOutInEight << " in 8 of its features";
            if (step.Validated)
                text << ", validated";
            break;
        case 6:
            step.What = Kind::OtherTicket;
            text << "the platform's ticket of the public part";
            break;
        case 7:
            step.What = Kind::OtherDevMode;
            text << "merge of the public part that the platform reads from the own ticket";
            break;
        default:
            MakePartialTicket(chance, step, text);
            break;
        }
        step.Description = text.str();
        return step;
    }

private:
    // Draws a set of independent changes and writes the description along with them. The changes
    // are collected as functions, since the device mode that they apply to is known only when the
    // walk reaches the step.
    void MakeMerge(Mutator& chance, Step& step, std::ostream& text) const
    {
        // In tenths of a millimetre, the unit of dmPaperLength: 626 is 62.6 mm.
        constexpr short kLengths[] = {100, 250, 420, 500, 626, 1000, 3000};
        step.What = Kind::Merge;
        text << "merge";
        std::vector<std::function<void(DEVMODEW&)>> changes;
        DWORD changed = 0;
        // This case and the next exclude each other, so a merge sets the paper at most once.
        if (chance.OneIn(8)) {
            // An application that keeps the size and lets go of the medium.
            text << " custom paper of the same size";
            // Width and length are left alone on purpose, so the custom paper has the size of the
            // medium that was selected before.
            changes.push_back([](DEVMODEW& given) { given.dmPaperSize = kCustomPaperId; });
            changed |= DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
        } else if (chance.OneIn(3)) {
            const bool custom = chance.OneIn(4);
            const short paper = custom ? kCustomPaperId : chance.Pick(media_);
            // From 200 to 1099, that is 20.0 to 109.9 mm. Drawn even when the paper is not custom,
            // and then not used.
            const auto width = static_cast<short>(200 + chance.Below(900));
            const short length = chance.Pick(kLengths);
            text << " paper " << paper;
            if (custom)
                text << " " << width << 'x' << length;
            changes.push_back([=](DEVMODEW& given) {
                given.dmPaperSize = paper;
                if (custom) {
                    given.dmPaperWidth = width;
                    given.dmPaperLength = length;
                }
            });
            // For a listed paper only the paper size counts as changed. The size in tenths of a
            // millimetre is flagged only if it was written.
            changed |= DM_PAPERSIZE | (custom ? DM_PAPERWIDTH | DM_PAPERLENGTH : 0);
        }
        // Changes run in the order in which they were collected, so this length replaces the one
        // that a custom paper has just set.
        if (chance.OneIn(4)) {
            const short length = chance.Pick(kLengths);
            text << " length " << length;
            changes.push_back([=](DEVMODEW& given) { given.dmPaperLength = length; });
            changed |= DM_PAPERLENGTH;
        }
        if (chance.OneIn(3)) {
            // 1 is portrait and 2 is landscape, as dmOrientation counts them.
            const auto orientation = static_cast<short>(1 + chance.Below(2));
            text << " orientation " << orientation;
            changes.push_back([=](DEVMODEW& given) { given.dmOrientation = orientation; });
            changed |= DM_ORIENTATION;
        }
        if (chance.OneIn(4)) {
            const auto copies = static_cast<short>(1 + chance.Below(12));
            text << " copies " << copies;
            changes.push_back([=](DEVMODEW& given) { given.dmCopies = copies; });
            changed |= DM_COPIES;
        }
        // Two merges in three bring a resolution. The other third goes on with the one that the
        // device mode already has.
        if (!chance.OneIn(3)) {
            text << " at ";
            changes.push_back(ApplicationResolution(chance, text));
            changed |= DM_PRINTQUALITY | DM_YRESOLUTION;
        }
        // Copies the list into the function, because the local one is gone when the step runs.
        step.Change = [changes](DEVMODEW& given) {
            for (const auto& change : changes)
                change(given);
        };
        // A third of the merges leave dmFields as the device mode has it. For the rest each listed
        // flag is set with a chance of one half, and half of those also get the flags of what was
        // really changed. Values without their flag and flags without a new value therefore both
        // occur.
        if (!chance.OneIn(3)) {
            DWORD fields = 0;
            for (const DWORD field : kPublicFields)
                fields |= chance.OneIn(2) ? field : 0;
            if (chance.OneIn(2))
                fields |= changed;
            step.Fields = fields;
            // The stream keeps its number base, so it is set back to decimal for whatever follows.
            text << " with dmFields 0x" << std::hex << fields << std::dec;
        }
        step.PublicOnly = chance.OneIn(5);
        if (step.PublicOnly)
            text << ", public part only";
    }

    // Each feature goes in independently of the others, so a ticket may name several or none. One
    // without features is a valid case too: it has to leave the device mode alone.
    void MakePartialTicket(Mutator& chance, Step& step, std::ostream& text) const
    {
        step.What = Kind::PartialTicket;
        text << "ticket of";
        if (chance.OneIn(2))
            AddMedium(chance, step, text);
        if (chance.OneIn(3)) {
            step.NamesQuality = true;
            const char* quality = chance.Pick(std::array{"psk:Draft", "psk:Normal", "psk:High"});
            text << ' ' << quality;
            step.Content += Pick("psk:PageOutputQuality", quality);
        }
        if (chance.OneIn(4)) {
            step.NamesCopies = true;
            const int copies = 1 + static_cast<int>(chance.Below(20));
            text << " copies " << copies;
            step.Content += Parameter("psk:JobCopiesAllDocuments", std::to_string(copies));
        }
        if (chance.OneIn(4)) {
            step.NamesOrientation = true;
            const char* orientation = chance.Pick(std::array{"psk:Portrait", "psk:Landscape"});
            text << ' ' << orientation;
            step.Content += Pick("psk:PageOrientation", orientation);
        }
        // For a model without crop printing no number is drawn here, so the same seed and place
        // can mean different steps on different models. Ids stay clear all the same, because the
        // seed also decides the model.
        if (cropPrinting_ && chance.OneIn(4)) {
            step.NamesCropPrinting = true;
            const char* crop = chance.Pick(std::array{"kqpsk:CropBarcode", "psk:None"});
            text << " crop printing " << crop;
            step.Content += Pick("kqpsk:PageCropPrint", crop);
        }
        if (step.Content.empty())
            text << " nothing";
        // Lets a ticket meet a base device mode with a resolution that the driver did not choose,
        // zero and negative values included.
        if (chance.OneIn(4)) {
            text << ", onto the device mode with its public part set to ";
            step.Change = ApplicationResolution(chance, text);
        }
        step.Validated = chance.OneIn(3);
        if (step.Validated)
            text << ", validated";
    }

    // A medium, now and then one that the list leaves out, with its height and feed or without.
    void AddMedium(Mutator& chance, Step& step, std::ostream& text) const
    {
        // Print tickets give lengths in microns: 62000 is 62 mm, or 620 in dmPaperLength.
        constexpr int kLengthsMicrons[] = {12000, 30000, 50000, 60000, 62000, 100000, 250000};
        // Holds 0, values that fall between two dots such as 7777, and 127000, the largest feed
        // that CheckState accepts.
        constexpr int kFeedsMicrons[] = {0, 1000, 3000, 5000, 7777, 10000, 12345, 127000};
        step.NamesMedium = true;
        // The range for papers off the list. With media 3, 5 and 9 the draw below gives 3 to 9,
        // which may hit a listed paper as well.
        const auto [first, last] = std::ranges::minmax(media_);
        const auto paper =
            chance.OneIn(6) ? static_cast<short>(first + chance.Below(last - first + 1)) : chance.Pick(media_);
        const std::string name = "kqpsk:CustomMediaSize" + std::to_string(paper);
        text << " paper " << paper;
        const std::size_t form = chance.Below(4); // with height and feed, height only, feed only, neither
        std::string parameters;
        if (form == 0 || form == 1) {
            // Remembered in the step because CheckStep checks the named feed only if the device
            // mode really has the named length.
            step.LengthMicrons = chance.Pick(kLengthsMicrons);
            text << " height " << *step.LengthMicrons;
            parameters += Parameter("psk:PageMediaSizeMediaSizeHeight", std::to_string(*step.LengthMicrons));
        }
        if (form == 0 || form == 2) {
            step.FeedMicrons = chance.Pick(kFeedsMicrons);
            text << " feed " << *step.FeedMicrons;
            parameters += Parameter("kqpsk:PageMediaSizeMediaSizeHeightOffset", std::to_string(*step.FeedMicrons));
        }
        // With a height, the medium refers to a parameter by name, so the parameter itself has to
        // be in the same ticket; it follows in parameters. Without a height the medium goes in by
        // its name alone, with a feed behind it if one was drawn.
        step.Content +=
            (step.LengthMicrons ? Pick("psk:PageMediaSize", name,
                                       Scored("psk:MediaSizeHeight", Reference("psk:PageMediaSizeMediaSizeHeight")))
                                : Pick("psk:PageMediaSize", name)) +
            parameters;
    }

    std::vector<short> media_;
    bool cropPrinting_;
};

// ---- Running steps and checking after each ----

struct Failure {
    // Also the key by which WalkModel groups faults, so each rule needs a wording of its own.
    std::string Check;
    std::size_t StepsRun; // 0 for the device mode that a merge makes of the printer's default
    std::string Text;     // "name ...; name ...; "

    // The check and a name that it found wrong: one fault each.
    std::vector<std::string> Signatures() const
    {
        // For the check "merge changes nothing" and the text "Public.dmCopies 1 -> 2; Private.Feed
        // 35 -> 36; " this gives "merge changes nothing: Public.dmCopies" and "merge changes
        // nothing: Private.Feed". Values are left out, so the same fault is recognised after a
        // shorter walk that ends with other numbers.
        std::vector<std::string> signatures;
        std::istringstream items(Text);
        for (std::string item; std::getline(items, item, ';');) {
            std::istringstream words(item);
            std::string name;
            // What follows the last semicolon is only a space and has no word, so it yields no
            // signature.
            if (words >> name)
                signatures.push_back(Check + ": " + name);
        }
        return signatures;
    }
};

using Failures = std::vector<Failure>;

// Carries out steps on one model and judges the results. It keeps only references to the printer
// and the converter, which have to outlive it, and no state of a walk, so Run can be repeated with
// any selection of steps and starts afresh.
class Walker {
public:
    // Only some models' tickets carry the reel.
    Walker(const BoundPrinter& printer, const OtherConverter& other, bool reelInTickets)
        : printer_(printer), other_(other), reelInTickets_(reelInTickets)
    {
    }

    // Runs the steps from what a merge makes of the printer's default, and checks after each of them.
    Failures Run(const std::vector<Step>& steps) const
    {
        Failures failures;
        // Walks start from a merged device mode because the rules of CheckState are meant for what
        // the driver hands out.
        DriverDevMode current = Merged(printer_.Defaults);
        References references(current);
        CheckState(current, Recorder{failures, 0});
        for (std::size_t place = 0; place < steps.size(); ++place) {
            // Counts the step that is about to run, so a failure says how many steps from the
            // start are needed to reach it.
            const Recorder record{failures, place + 1};
            try {
                const DriverDevMode next = Apply(steps[place], current, record);
                // Compares before and after, while CheckState looks at the result alone. Both run
                // even if one finds something, and the walk goes on from a device mode that failed
                // a check.
                CheckStep(steps[place], current, next, references, record);
                CheckState(next, record);
                current = next;
            } catch (const std::exception& error) {
                // Without a result there is nothing to continue from, so the walk ends here. The
                // signature is formed from the first word of the message.
                record("answer", error.what());
                break;
            }
        }
        return failures;
    }

    // The device mode comes back from its own ticket as it was.
    void CheckOwnTicket(const DriverDevMode& devMode, Failures& failures) const
    {
        CheckOwnTicket(devMode, Recorder{failures, 0});
    }

private:
    // Ties a check's result to the number of steps run so far. It only refers to the list, which
    // belongs to Run or to the caller.
    struct Recorder {
        Failures& Found;
        std::size_t StepsRun;

        void operator()(const char* check, const std::string& text) const
        {
            // An empty text means that the check passed, so the outcome of Differences can be
            // handed in without a test.
            if (!text.empty())
                Found.push_back({check, StepsRun, text});
        }
    };

    // The lengths in dots as last named, with the resolution they were counted at, so that small steps that each
    // round cannot add up unseen.
    struct References {
        // CheckState passes true for mixed when it compares a device mode with a merge that counts
        // its dots at another resolution.
        explicit References(const DriverDevMode& devMode, bool mixed = false)
        {
            Take(devMode);
            // Has to follow Take, which clears the flag.
            Mixed = mixed;
        }
        // Makes this device mode the new measure and forgets earlier rounding. CheckStep calls it
        // when a step may rightly have set new lengths.
        void Take(const DriverDevMode& devMode)
        {
            Mixed = false;
            YDpi = devMode.Public.dmYResolution;
            Feed = devMode.Private.Feed;
            TapeLength = devMode.Private.TapeLength;
            LabelLength = devMode.Private.LabelLength;
            CoarsestYDpi = YDpi;
        }
        // The resolution that the dots below were counted at; they mean a length only together
        // with it.
        int YDpi;
        std::uint32_t Feed, TapeLength, LabelLength;
        // Whether the dots have been counted at another resolution since, which may have cost them up to a dot at the
        // coarsest of those resolutions.
        bool Mixed;
        // The lowest positive resolution since the last Take, where a dot is longest and rounding
        // costs most.
        int CoarsestYDpi;
    };

    // Takes the input by value, since it may have to change it before the call.
    DriverDevMode Merged(DriverDevMode given, bool publicOnly = false) const
    {
        // The private part still lies behind the public one in memory, but a dmDriverExtra of 0
        // declares that there is none.
        if (publicOnly)
            given.Public.dmDriverExtra = 0;
        DriverDevMode merged{};
        // Without DM_IN_PROMPT no dialog appears: the driver merges the input with its own
        // settings and writes the result to the output buffer.
        const LONG answer = DocumentPropertiesW(nullptr, printer_.Handle(), printer_.Name(), &merged.Public,
                                                &given.Public, DM_IN_BUFFER | DM_OUT_BUFFER);
        // With an output buffer, success is IDOK. Any other answer becomes an exception, which Run
        // records as a failed step.
        if (answer != IDOK)
            throw std::runtime_error("the merge answered " + std::to_string(answer));
        return merged;
    }

    DriverDevMode Apply(const Step& step, const DriverDevMode& current, const Recorder& record) const
    {
        switch (step.What) {
        case Kind::Merge: {
            DriverDevMode given = current;
            // Changes a copy; the device mode before the step has to stay intact for CheckStep.
            step.Change(given.Public);
            if (step.Fields)
                given.Public.dmFields = *step.Fields;
            return Merged(given, step.PublicOnly);
        }
        case Kind::OwnTicket: {
            // Ticket and base come from the same device mode. What is removed from the ticket must
            // therefore be filled in from the base, and the outcome has to equal the start.
            const DomDocument ticket = printer_.Provider.ToTicket(current);
            if (step.LeftOutInEight != 0) {
                Mutator leaving(step.LeftOutSeed);
                // Selects the children of the root element, so a feature goes with everything
                // inside it.
                for (const DomNode& node : SelectNodes(*ticket, L"/*/*"))
                    if (static_cast<int>(leaving.Below(8)) < step.LeftOutInEight)
                        RemoveNode(*node);
            }
            if (step.Validated) {
                // The text from before the call is the measure for whether validation touched the
                // document, which it works on in place.
                const std::wstring before = Serialize(*ticket);
                const HRESULT answer = printer_.Provider->ValidatePrintTicket(ticket);
                // Crop printing says that it settled its settings whenever it is on, also where they were settled.
                const bool crop = IsCropOn(current.Private.CropPrint) || current.Public.dmPaperSize == kCropPaperId;
                // Both codes are successes, so a FAILED test could not tell them apart.
                if (answer != (crop ? S_PT_CONFLICT_RESOLVED : S_PT_NO_CONFLICT))
                    record("own ticket validates", "answer " + Hex(answer) + "; ");
                if (Serialize(*ticket) != before)
                    record("own ticket validates", "ticket changed; ");
            }
            return printer_.Provider.ToDevMode(ticket, current);
        }
        case Kind::OwnTicketOntoDefault:
            // Here the base is the default, so a setting survives only if the ticket carries it.
            // The other own-ticket steps cannot show this, since their base already has the value.
            return printer_.Provider.ToDevMode(printer_.Provider.ToTicket(current), printer_.Defaults);
        case Kind::OtherTicket: {
            // Copies the public structure alone and then declares that no private data follows it.
            DEVMODEW publicPart = current.Public;
            publicPart.dmDriverExtra = 0;
            // It fills in the scale and the collation that a device mode does not flag as it likes.
            publicPart.dmFields |= DM_SCALE | DM_COLLATE;
            return printer_.Provider.ToDevMode(other_.ToTicket(publicPart), current);
        }
        case Kind::OtherDevMode: {
            DriverDevMode given = current;
            const DomDocument ticket = printer_.Provider.ToTicket(current);
            // Read before the public part is replaced, and put back after it, so that the private
            // part still standing in given goes on counting as part of the device mode.
            const WORD extra = given.Public.dmDriverExtra;
            given.Public = other_.ToDevMode(*ticket);
            given.Public.dmDriverExtra = extra;
            return Merged(given);
        }
        case Kind::PartialTicket: {
            const DomDocument ticket = Ticket(step.Content);
            // Only a failure is an error. A partial ticket may come back completed or corrected,
            // so other success codes are accepted here.
            if (step.Validated && FAILED(printer_.Provider->ValidatePrintTicket(ticket)))
                record("partial ticket validates", "failed; ");
            DriverDevMode base = current;
            // Change is empty for most tickets, and calling an empty std::function would throw.
            if (step.Change)
                step.Change(base.Public);
            return printer_.Provider.ToDevMode(ticket, base);
        }
        }
        return current;
    }

    bool HasFixedSize(const DriverDevMode& devMode) const
    {
        // Takes the paper type from the driver's own ticket, so this costs a full conversion.
        // CheckStep asks for it last, after the cheaper conditions.
        const std::string type = ValuesOf(printer_.Provider.ToTicket(devMode))["kqpsk:PaperType"];
        return type == "DiecutLabel" || type == "DiecutFlag";
    }

    static std::string Hex(HRESULT value)
    {
        // Prints codes the way they are usually looked up: E_FAIL becomes 0x80004005.
        std::ostringstream text;
        text << "0x" << std::hex << static_cast<unsigned long>(value);
        return text.str();
    }

    bool AtOwnResolution(const DriverDevMode& devMode) const
    {
        // Both directions have to match the model's default; a difference in one is enough to make
        // a merge count anew.
        return devMode.Public.dmPrintQuality == printer_.Defaults.Public.dmPrintQuality &&
               devMode.Public.dmYResolution == printer_.Defaults.Public.dmYResolution;
    }

    // Dots agree with those counted before when they are the same, or, after counting at another resolution, differ
    // by no more than a dot.
    static bool SameLength(std::uint32_t dots, int yDpi, const References& references, std::uint32_t referenceDots)
    {
        const int referenceYDpi = references.YDpi;
        const int coarsest = references.CoarsestYDpi;
        // Without a change of resolution nothing was rounded, so dots and resolution must match
        // exactly. The same holds if a resolution is zero or negative, as no length can be worked
        // out then.
        if (!references.Mixed || yDpi <= 0 || referenceYDpi <= 0 || coarsest <= 0)
            return dots == referenceDots && yDpi == referenceYDpi;
        // Compares dots / yDpi with referenceDots / referenceYDpi, allowing 1 / coarsest inch,
        // with all sides multiplied out so that nothing is rounded. With 35 dots at 300 dpi as
        // reference and 203 as coarsest, 24 dots at 203 dpi differ by 1461600 - 1442315 = 19285,
        // within 60900; 25 dots differ by 80185 and fail. The products can exceed 32 bits, hence
        // the wider type.
        const std::int64_t scaled = std::int64_t{dots} * referenceYDpi * coarsest;
        const std::int64_t reference = std::int64_t{referenceDots} * yDpi * coarsest;
        return std::abs(scaled - reference) <= std::int64_t{yDpi} * referenceYDpi;
    }

    static std::string Walked(const char* name, std::uint32_t from, int fromYDpi, std::uint32_t to, int toYDpi)
    {
        // The name comes first and "; " last, as Failure::Signatures expects: "Feed 35 at 300 dpi
        // -> 25 at 203 dpi; ".
        return std::string(name) + ' ' + std::to_string(from) + " at " + std::to_string(fromYDpi) + " dpi -> " +
               std::to_string(to) + " at " + std::to_string(toYDpi) + "; ";
    }

    // What the step did not name stays, and the lengths that it did not name keep what they were last named.
    void CheckStep(const Step& step, const DriverDevMode& before, const DriverDevMode& after, References& references,
                   const Recorder& record) const
    {
        switch (step.What) {
        case Kind::OwnTicket:
            // Whatever the ticket leaves out, the device mode is the one that it came from.
            record("own ticket, partly or validated, changes nothing",
                   Differences(AsTicketsNameIt(before, after), after));
            // The references stay as they are, so the next step is still measured against the last
            // lengths that were named and not against this result.
            return;
        case Kind::OtherTicket:
            record("platform's ticket changes nothing", Differences(AsTicketsNameIt(before, after), after));
            return;
        case Kind::OtherDevMode: {
            // The platform's device mode carries the orientation and the copies. It names every paper as one that the
            // models do not have, so the merge takes the printer's paper with its width; and it has no height, which
            // the driver's tickets give by reference. The private part under it is the device mode's own.
            std::vector<std::string_view> carried(std::begin(kOtherSettings), std::end(kOtherSettings));
            carried.insert(carried.end(), {"Public.dmOrientation", "Public.dmCopies"});
            record("merge of the platform's device mode keeps", Differences(before, after, Among(carried)));
            // The printer's paper may have replaced the medium, so its lengths become the new
            // measure.
            references.Take(after);
            return;
        }
        case Kind::OwnTicketOntoDefault: {
            // It carries the medium, its lengths, the resolution, the orientation and the copies.
            std::vector<std::string_view> carried(std::begin(kMediumFields), std::end(kMediumFields));
            carried.insert(carried.end(), std::begin(kResolutionFields), std::end(kResolutionFields));
            carried.insert(carried.end(), {"Public.dmOrientation", "Public.dmCopies", "Private.Feed", "Private.Length",
                                           "Private.CropPrint"});
            // On the other models the reel is not in the ticket, and the default's value stands
            // after the conversion.
            if (reelInTickets_)
                carried.push_back("Private.TapeLength");
            record("own ticket onto the default carries",
                   Differences(AsTicketsNameIt(before, after), after, Among(carried)));
            references.Take(after);
            return;
        }
        case Kind::Merge:
        case Kind::PartialTicket:
            break;
        }

        // Only these two kinds go on to the checks below: a merge that brings its private part,
        // and a partial ticket that was not validated.
        const bool mergeOfOurs = step.What == Kind::Merge && !step.PublicOnly;
        const bool partial = step.What == Kind::PartialTicket && !step.Validated;
        if (!mergeOfOurs && !partial) {
            // A public part alone takes the rest from the printer, and a validated ticket names everything.
            references.Take(after);
            return;
        }

        // For a ticket it is enough to know whether it names a medium. For a merge the result
        // decides, because the caller may have written a paper without its flag or one that equals
        // the current paper.
        const bool sameMedium = partial ? !step.NamesMedium : Differences(before, after, Among(kMediumFields)).empty();
        // Switching crop printing on or off may change the four settings that it decides, so they
        // are not expected to stay in that case.
        const bool cropChanged = after.Private.CropPrint != before.Private.CropPrint;
        std::vector<std::string_view> kept(std::begin(kOtherSettings),
                                           std::end(kOtherSettings) - (cropChanged ? kCropDecidedSettings : 0));
        if (partial) {
            // Crop printing brings its own paper, so naming either of the two frees both groups.
            if (!step.NamesMedium && !step.NamesCropPrinting) {
                kept.insert(kept.end(), std::begin(kCropFields), std::end(kCropFields));
                kept.insert(kept.end(), std::begin(kMediumFields), std::end(kMediumFields));
            }
            // If the step wrote a resolution into the base, the device mode from before the step
            // no longer tells what to expect.
            if (!step.NamesQuality && !step.Change)
                kept.insert(kept.end(), std::begin(kResolutionFields), std::end(kResolutionFields));
            if (!step.NamesCopies)
                kept.push_back("Public.dmCopies");
            if (!step.NamesOrientation)
                kept.push_back("Public.dmOrientation");
        }
        record(mergeOfOurs ? "merge keeps what it was not given" : "ticket keeps what it does not name",
               Differences(mergeOfOurs ? before : AsTicketsNameIt(before, after), after, Among(kept)));

        // A feed that a ticket names is rounded once, to the nearest dot; below 5 mm it may be raised to the least. A
        // medium of fixed size has its end margin's feed.
        const int yDpi = after.Public.dmYResolution;
        // A ticket without a feed has an empty optional, which compares less than 5000. Lengths
        // are compared in microns: a dmPaperLength of 500 is 50000. Without a named height the -1
        // matches no length, so the check is skipped.
        if (partial && step.FeedMicrons >= 5000 &&
            after.Public.dmPaperLength * 100 == step.LengthMicrons.value_or(-1) && !HasFixedSize(after)) {
            // Rounds half up in whole numbers, with 25400 microns to the inch. For 7777 microns at
            // 300 dpi: (7777 * 300 * 2 + 25400) / 50800 = 92, where the exact value is about
            // 91.85.
            const std::int64_t wanted = (std::int64_t{*step.FeedMicrons} * yDpi * 2 + 25400) / 50800;
            if (after.Private.Feed != wanted)
                record("ticket's feed is rounded once",
                       "Feed " + std::to_string(after.Private.Feed) + " dots at " + std::to_string(yDpi) + " dpi for " +
                           std::to_string(*step.FeedMicrons) + " microns, not " + std::to_string(wanted) + "; ");
        }

        // A resolution that the caller wrote says nothing about the dots, which the merges and conversions after it
        // check.
        if (!sameMedium || (partial && (step.NamesCropPrinting || step.Change)) || cropChanged) {
            // The lengths may have been set anew here, so comparing them with the old ones would
            // report rightful changes.
            references.Take(after);
            return;
        }
        // Stays set once it is set. Going from 300 to 203 and back to 300 dpi ends at the first
        // resolution, but the dots have been rounded on the way.
        references.Mixed = references.Mixed || yDpi != references.YDpi;
        // A resolution that is not positive would make the allowed difference meaningless, so it
        // is kept out of the minimum.
        if (yDpi > 0)
            references.CoarsestYDpi = std::min(references.CoarsestYDpi, yDpi);
        std::string walked;
        if (!SameLength(after.Private.Feed, yDpi, references, references.Feed))
            walked += Walked("Feed", references.Feed, references.YDpi, after.Private.Feed, yDpi);
        // A reel that a merge cut at its limit has lost the rest.
        if (!SameLength(after.Private.TapeLength, yDpi, references, references.TapeLength) &&
            after.Private.TapeLength != after.Private.TapeLengthLimit)
            walked += Walked("TapeLength", references.TapeLength, references.YDpi, after.Private.TapeLength, yDpi);
        // Compared exactly even after a change of resolution: this length gets no allowance for
        // rounding.
        if (after.Private.LabelLength != references.LabelLength)
            walked += "LabelLength " + std::to_string(references.LabelLength) + " -> " +
                      std::to_string(after.Private.LabelLength) + "; ";
        record("lengths and feeds do not walk", walked);
    }

    // The rules that hold for any device mode that the driver handed out.
    void CheckState(const DriverDevMode& devMode, const Recorder& record) const
    {
        // From here on only the device mode itself counts, not how it came about. The rules are:
        // header and fields tell the same, values are in range, and neither a merge nor the own
        // ticket changes anything more.
        const DEVMODEW& publicPart = devMode.Public;
        const PrivateDevMode& settings = devMode.Private;
        const JobHeader& header = settings.JobHeader;

        std::string disagreements;
        const auto agree = [&](const char* what, std::int64_t field, std::int64_t inHeader) {
            if (field != inHeader)
                disagreements += std::string(what) + ' ' + std::to_string(field) + " but the header says " +
                                 std::to_string(inHeader) + "; ";
        };
        // A split medium is printed on another, and a custom page on the medium that holds it.
        if (settings.SplitCount == 0 && publicPart.dmPaperSize != kCustomPaperId)
            agree("dmPaperSize", publicPart.dmPaperSize, header.JobPaperId);
        // The header counts parts and the field counts cuts: a SplitCount of 2 needs 3 in the
        // header. Values outside 1 to 3 count as no split, which is 1.
        agree("SplitCount+1", settings.SplitCount >= 1 && settings.SplitCount <= 3 ? settings.SplitCount + 1 : 1,
              header.JobSplitCount);
        agree("Length", settings.Length, header.JobLength);
        agree("TapeLength", settings.TapeLength, header.Tape.JobTapeLength);
        agree("TapeLengthLimit", settings.TapeLengthLimit, header.Tape.JobTapeLengthLimit);
        agree("TapeColor", settings.TapeColor, header.Tape.JobTapeColor);
        agree("InkColor", settings.InkColor, header.Tape.JobInkColor);
        // Compares yes with yes: the field counts as set only at exactly 1, the header by its flag
        // bit.
        agree("Mirror", settings.Mirror == 1, (header.JobFlags & JobFlag::kMirror) != 0);
        agree("RotateDegree==180", settings.RotateDegree == kRotatedDegrees,
              (header.JobFlags & JobFlag::kRotated) != 0);
        agree("QualityMode", settings.QualityMode == 1, (header.JobFlags & JobFlag::kQualityMode) != 0);
        // JobFeed is compared only while the feed is marked as counted in dots.
        if (settings.FeedInDots == 1)
            agree("Feed", settings.Feed, header.JobFeed);
        record("header agrees with the fields", disagreements);

        // A feed is limited to 127 mm, which is 5 inches, tested without division: at 300 dpi 1500
        // dots pass and 1501 fail. The test comes second because it makes sense only with a
        // positive resolution.
        std::string outside;
        if (publicPart.dmYResolution <= 0 || publicPart.dmPrintQuality <= 0)
            outside += "resolution " + std::to_string(publicPart.dmPrintQuality) + 'x' +
                       std::to_string(publicPart.dmYResolution) + "; ";
        else if (std::int64_t{settings.Feed} * 254 > std::int64_t{1270} * publicPart.dmYResolution)
            outside += "Feed " + std::to_string(settings.Feed) + " dots at " +
                       std::to_string(publicPart.dmYResolution) + " dpi is over 127 mm; ";
        // The limit is counted at the model's resolution, as the merge counts the reel before it cuts it.
        const int ownYDpi = printer_.Defaults.Public.dmYResolution;
        // Allows one dot over the limit for rounding. With a model at 300 dpi, a device mode at
        // 600 dpi and a limit of 1000, a reel of 2002 dots passes (600600 on both sides) and 2003
        // fails.
        if (publicPart.dmYResolution > 0 && std::int64_t{settings.TapeLength} * ownYDpi >
                                                (std::int64_t{settings.TapeLengthLimit} + 1) * publicPart.dmYResolution)
            outside += "TapeLength " + std::to_string(settings.TapeLength) + " at " +
                       std::to_string(publicPart.dmYResolution) + " dpi is over its limit " +
                       std::to_string(settings.TapeLengthLimit) + "; ";
        record("no field leaves its range", outside);

        // A merge changes nothing, apart from a resolution that it brings back to the model's own, with the lengths
        // in dots counted at it.
        const DriverDevMode merged = Merged(devMode);
        // At the model's own resolution a merge has nothing to count anew, so every byte has to
        // stay.
        if (AtOwnResolution(devMode)) {
            record("merge changes nothing", Differences(devMode, merged));
        } else {
            // Leaves out the fields that the merge rightly rewrites. The feed and the reel among
            // them are checked by length just below.
            record("merge changes nothing", Differences(devMode, merged, [](std::string_view name) {
                       return std::ranges::find(kCountedAtTheResolution, name) == std::end(kCountedAtTheResolution);
                   }));
            // Marked as mixed at once, so that SameLength compares lengths with its allowance
            // instead of demanding equal dots.
            const References counted(devMode, true);
            const int yDpi = merged.Public.dmYResolution;
            std::string rescaled;
            if (!SameLength(merged.Private.Feed, yDpi, counted, counted.Feed))
                rescaled += Walked("Feed", counted.Feed, counted.YDpi, merged.Private.Feed, yDpi);
            // A reel that now stands at its limit may have been cut by the merge, so a shorter
            // length is no fault there.
            if (!SameLength(merged.Private.TapeLength, yDpi, counted, counted.TapeLength) &&
                merged.Private.TapeLength != merged.Private.TapeLengthLimit)
                rescaled += Walked("TapeLength", counted.TapeLength, counted.YDpi, merged.Private.TapeLength, yDpi);
            record("merge changes nothing", rescaled);
        }

        CheckOwnTicket(devMode, record);
    }

    void CheckOwnTicket(const DriverDevMode& devMode, const Recorder& record) const
    {
        // Converts back onto the very device mode that the ticket came from. This shows that what
        // the ticket says agrees with the device mode. A setting that it leaves out is not noticed
        // here, but by the step that converts onto the default.
        const DomDocument ticket = printer_.Provider.ToTicket(devMode);
        const DriverDevMode back = printer_.Provider.ToDevMode(ticket, devMode);
        record("own ticket brings it back", Differences(AsTicketsNameIt(devMode, back), back));
    }

    // Belongs to WalkModel, as does the converter below; both are created there before the walker.
    const BoundPrinter& printer_;
    const OtherConverter& other_;
    bool reelInTickets_;
};

const char* LocaleName()
{
    // Works only while a test is running, since the name comes from the current test.
    const std::string_view suite = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    // Goes by the end of the suite's name, so a suite for another country needs its own ending
    // here or is reported as the United States.
    return suite.ends_with("InGermany") ? "Germany" : suite.ends_with("InJapan") ? "Japan" : "the United States";
}

std::string Describe(const std::vector<Step>& steps)
{
    std::string text;
    // Numbers the steps from 1, to fit the "fails after ... steps" of the message.
    for (std::size_t place = 0; place < steps.size(); ++place)
        text += "\n  " + std::to_string(place + 1) + ". " + steps[place].Id + ": " + steps[place].Description;
    return text;
}

std::string ReplayOf(const std::vector<Step>& steps)
{
    std::string ids;
    // Separated by spaces, as Walk reads them, and in the order in which the steps ran.
    for (const Step& step : steps)
        ids += (ids.empty() ? "" : " ") + step.Id;
    const std::string suite = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    return "WALK_REPLAY=\"" + ids + "\" scripts/test printticket." + suite + '$';
}

const Failure* Find(const Failures& failures, const std::string& signature)
{
    // Returns a pointer into the caller's list, or null if no failure has this signature. The list
    // has to stay alive as long as the pointer is used, so callers keep the result of Run in a
    // variable.
    const auto found = std::ranges::find_if(failures, [&](const Failure& failure) {
        const auto signatures = failure.Signatures();
        return std::ranges::find(signatures, signature) != signatures.end();
    });
    return found != failures.end() ? &*found : nullptr;
}

// Leaves out, one by one, the steps that the failure does not need.
std::vector<Step> Shortest(const Walker& walker, std::vector<Step> steps, const std::string& signature)
{
    // Does not advance after a removal, since the next step has moved into this place. Steps that
    // were kept are not tried again after later ones have gone, so the result is short but not
    // necessarily the shortest possible.
    for (std::size_t place = 0; place < steps.size();) {
        std::vector<Step> fewer = steps;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(place));
        // Runs the walk from its start, because leaving out a step changes the device mode that
        // all later steps meet.
        const Failures failures = walker.Run(fewer);
        if (const Failure* failure = Find(failures, signature)) {
            // Drops what comes after the failure as well. If 19 steps remain and the fault now
            // shows after 7, the other 12 go at once.
            fewer.resize(std::min(fewer.size(), failure->StepsRun));
            steps = std::move(fewer);
        } else {
            // The fault needs this step, or at least does not show without it, so it stays.
            ++place;
        }
    }
    return steps;
}

// Deals the walks out to the sample models by seed modulo their number. A replayed seed thus
// reaches the same model again without naming it, as long as the list of models keeps its length
// and order.
class RandomWalk : public testing::Test {
protected:
    void Walk()
    {
        const std::uint32_t firstSeed = Setting("WALK_SEED", 1);
        // Divides down but runs at least one walk: 30 steps give one walk, and 5 steps give one as
        // well, still of full length.
        const std::uint32_t walks = std::max<std::uint32_t>(1, Setting("WALK_STEPS", kDefaultSteps) / kStepsPerWalk);
        const char* replay = std::getenv("WALK_REPLAY");
        for (std::size_t index = 0; index < std::size(kSampleModels); ++index) {
            // Each walk is its seed and the places of its steps.
            std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> chosen;
            // A replay replaces the drawn walks altogether, so WALK_SEED and WALK_STEPS have no
            // effect on it.
            if (replay) {
                std::istringstream ids(replay);
                for (std::string id; ids >> id;) {
                    const std::uint32_t seed = std::stoul(id.substr(0, id.find('/')));
                    if (seed % std::size(kSampleModels) != index)
                        continue;
                    // Ids of one seed that follow each other form one walk and run on the same
                    // device mode. A different seed of the same model starts a new walk from the
                    // default.
                    if (chosen.empty() || chosen.back().first != seed)
                        chosen.push_back({seed, {}});
                    chosen.back().second.push_back(std::stoul(id.substr(id.find('/') + 1)));
                }
            } else {
                // Compares the distance from the first seed instead of an end value, so the count
                // is right even if the seeds wrap around.
                for (std::uint32_t seed = firstSeed; seed - firstSeed < walks; ++seed) {
                    if (seed % std::size(kSampleModels) != index)
                        continue;
                    chosen.push_back({seed, {}});
                    for (std::uint32_t place = 0; place < kStepsPerWalk; ++place)
                        chosen.back().second.push_back(place);
                }
            }
            // A model without a walk is skipped before its printer is set up.
            if (!chosen.empty())
                WalkModel(kSampleModels[index], chosen);
        }
    }

private:
    void WalkModel(const wchar_t* model, const std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>>& walks)
    {
        const BoundPrinter printer(model);
        const OtherConverter other(printer);
        // What the model offers decides three things: the papers to draw from, whether tickets may
        // name crop printing, and whether they carry the reel.
        const DomDocument capabilities = printer.Provider.Capabilities();
        const StepMaker maker(OfferedMedia(capabilities), !OptionsOf(capabilities, "kqpsk:PageCropPrint").empty());
        const Walker walker(
            printer, other,
            !Select(capabilities, "//psf:ParameterDef[contains(@name, ':JobRollReelLength')]/@name").empty());
        const std::string where = WideToAnsiAcp(model) + " in " + LocaleName();

        // The default as applications get it. The one that the driver builds keeps the job header of its own making
        // until the first merge writes it from the settings, as a conversion does.
        const DriverDevMode defaults = printer.ApplicationDefaults();
        Failures ofDefault;
        // Checked on its own because walks start from a merged device mode and would not meet this
        // one.
        walker.CheckOwnTicket(defaults, ofDefault);
        for (const Failure& failure : ofDefault)
            ADD_FAILURE() << where << ": the driver's default device mode does not come back from its own ticket: "
                          << failure.Text;

        // Each check once, with the fewest steps that show it; each other field that it finds wrong in a line.
        std::map<std::string, int> seen;
        std::map<std::string, std::string> others;
        for (const auto& [seed, places] : walks) {
            std::vector<Step> steps;
            for (const std::uint32_t place : places)
                steps.push_back(maker.Make(seed, place));
            for (const Failure& failure : walker.Run(steps)) {
                // Keeps only the steps up to the failure; what ran afterwards has no part in it.
                std::vector<Step> shown(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(failure.StepsRun));
                for (const std::string& signature : failure.Signatures()) {
                    // A signature is reported at its first appearance and only counted from then
                    // on.
                    if (seen[signature]++ != 0)
                        continue;
                    // If "merge changes nothing" first finds dmCopies and later Feed, dmCopies
                    // gets the full report and Feed a line at the end. The test has failed by then
                    // through the first report, so the line need not fail it again.
                    if (seen[failure.Check]++ != 0) {
                        others[signature] = ReplayOf(shown);
                        continue;
                    }
                    // Beyond the limit the steps are shown unshortened, up to the failure.
                    if (++shortened_ <= kShortenedFaults)
                        shown = Shortest(walker, shown, signature);
                    // Runs the steps that are shown once more, so that the values in the message
                    // come from exactly these steps.
                    const Failures again = walker.Run(shown);
                    const Failure* found = Find(again, signature);
                    // Falls back on the failure as first seen if the repeated run does not show
                    // this signature.
                    ADD_FAILURE() << "seed " << seed << ", " << where << ": \"" << failure.Check << "\" fails after "
                                  << shown.size() << " steps: " << (found ? *found : failure).Text
                                  << "\nThe steps that show it:" << Describe(shown) << "\nReplay: " << ReplayOf(shown);
                }
            }
        }
        for (const auto& [signature, replay] : others)
            std::printf("%s also: %s (%d times), as in %s\n", where.c_str(), signature.c_str(), seen[signature],
                        replay.c_str());
    }

    // Shortening takes a walk for each step, so only so many faults of a suite are shortened.
    static constexpr int kShortenedFaults = 12;
    // Belongs to the fixture and not to a model, so the models of one test share the allowance.
    // GoogleTest makes a new fixture for each test, which starts again at 0.
    int shortened_ = 0;
};

using RandomWalkInGermany = RandomWalk;
using RandomWalkInJapan = RandomWalk;

TEST_F(RandomWalk, KeepsEveryDeviceModeSettled)
{
    Walk();
}

// The alias gives this test a suite name of its own while it runs the same code. LocaleName and
// ReplayOf rely on that name.
TEST_F(RandomWalkInGermany, KeepsEveryDeviceModeSettled)
{
    Walk();
}

TEST_F(RandomWalkInJapan, KeepsEveryDeviceModeSettled)
{
    Walk();
}

} // namespace
