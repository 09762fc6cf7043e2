/*
 * Turns the text of a data file into one heap block that holds a model block and its media
 * records. Parser reads a [model] section and then the [medium] sections, and tables of keys send
 * each value to a reader that fills a Draft. Lengths stay in tenths of a millimetre until the
 * section is complete and are then converted to dots; media need the resolution of the finished
 * model block for this, so the model comes first. References between media and the driver's own
 * rules are checked last, when all records are there. A failure at any step gives up the whole
 * text.
 */
#include "companion/model_file.h"

#include "core/devmode/paper_ids.h"
#include "core/model/servable_models.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <optional>

namespace {

using std::string_view;

// ---- Names

template <class Value>
struct Named {
    string_view Name;
    Value Meaning;
};

// The bits that one name adds to the three capability words. A name may set several bits at once,
// as start-printing does.
struct Capability {
    std::uint32_t A = 0;
    std::uint32_t B = 0;
    std::uint32_t C = 0;
};

constexpr Named<Capability> kCapabilities[] = {
    {"cut-each-label", {.A = WordA::kCutEachLabel}},
    {"cut-every", {.A = WordA::kCutEvery}},
    {"half-cut", {.A = WordA::kHalfCut}},
    {"manual-cutting-line", {.A = WordA::kManualCuttingLine}},
    {"no-cut-at-end", {.A = WordA::kNoCutAtEnd}},
    {"cut-at-end", {.A = WordA::kCutAtEnd}},
    {"mirror", {.A = WordA::kMirror}},
    {"rotate-option", {.A = WordA::kRotateOption}},
    {"feed-special-sheet", {.A = WordA::kFeedSpecialSheet}},
    {"feed-to-image-edge", {.A = WordA::kFeedToImageEdge}},
    {"peeler", {.A = WordA::kPeeler}},
    {"reel-tape", {.A = WordA::kReelTape}},
    {"thicken-thin-lines", {.A = WordA::kThickenThinLine}},
    {"improve-cooling", {.A = WordA::kImproveCooling}},
    {"collate", {.A = WordA::kCollate}},
    {"reverse-order", {.A = WordA::kReverseOrder}},
    {"about-page-only", {.A = WordA::kAboutPageOnly}},
    {"cutting-marks", {.A = WordA::kCuttingMarks}},
    {"crop-print", {.A = WordA::kCropPrint}},
    {"adjust-4-inch", {.A = WordA::kAdjust4Inch}},
    {"wait-time", {.A = WordA::kWaitTime}},
    {"spare", {.A = WordA::kSpare}},
    {"auto-cut-by-default", {.A = WordA::kAutoCutByDefault}},
    {"rotated-feed", {.B = WordB::kRotatedFeed}},
    {"speed-priority", {.B = WordB::kSpeedPriority}},
    {"quality-priority", {.B = WordB::kQualityPriority}},
    {"start-printing", {.B = WordB::kStartAtOnce | WordB::kStartAfterPage}},
    {"double-resolution", {.B = WordB::kDoubleResolution}},
    {"half-resolution", {.B = WordB::kHalfResolution}},
    {"fine-quality", {.B = WordB::kFineQuality}},
    {"two-color", {.B = WordB::kTwoColor}},
    {"arrange-font-stroke", {.C = WordC::kArrangeFontStroke}},
    {"media-size-priority", {.C = WordC::kMediaSizePriority}},
    {"cut-length-warning", {.C = WordC::kCutLengthWarning}},
};

// IsEndless decides in CompleteRecord whether a medium must have a length or must not have one.
struct Kind {
    MediaKind Code;
    bool IsEndless;
};

constexpr Named<Kind> kKinds[] = {
    {"tape", {MediaKind::Tape, true}},        {"cut-tape", {MediaKind::CutTape, false}},
    {"sheet", {MediaKind::Sheet, false}},     {"roll", {MediaKind::Roll, true}},
    {"die-cut", {MediaKind::DieCut, false}},  {"heat-shrink-tube", {MediaKind::HeatShrinkTube, true}},
    {"pvc-tube", {MediaKind::PvcTube, true}}, {"flag", {MediaKind::DieCutFlag, false}},
};

constexpr Named<std::uint32_t> kFlags[] = {
    {"swapped", MediaFlag::kSwapped},
    {"crop-print-only", MediaFlag::kCropPrintOnly},
    {"adjusted-4-inch", MediaFlag::kAdjusted4Inch},
    {"ordinary-4-inch", MediaFlag::kOrdinary4Inch},
};

// Names match exactly, case included. The result points into the table itself, and an unknown name
// gives null.
template <class Row, std::size_t Count>
const Row* Lookup(const Row (&rows)[Count], string_view name)
{
    const Row* row = std::ranges::find(rows, name, &Row::Name);
    return row != std::end(rows) ? row : nullptr;
}

// ---- Values

[[gnu::format(printf, 2, 3)]] bool Explain(Refusal& refusal, const char* format, ...)
{
    // The result is false in every case, so that a reader can explain and refuse in one return
    // statement. A text longer than the refusal holds is cut and still terminated.
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(refusal.Text, sizeof refusal.Text, format, arguments);
    va_end(arguments);
    return false;
}

string_view Trim(string_view text)
{
    constexpr string_view kBlanks = " \t\r";
    // For a text of blanks alone the search gives npos, which min turns into the full size. The
    // line after it then finds npos too, and npos + 1 wraps to 0, so nothing more is removed from
    // the empty text.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(kBlanks) + 1));
    return text;
}

// Takes what stands before the separator off the text, and the separator too.
string_view TakeUntil(string_view& text, char separator)
{
    // Without a separator the head is the whole text and nothing remains. What remains is not
    // trimmed: "id = 12" cut at '=' returns "id" and leaves " 12".
    const string_view head(text.data(), std::min(text.find(separator), text.size()));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return Trim(head);
}

bool ForEachWord(string_view text, auto accept)
{
    // Several spaces in a row give empty words, which are skipped. Only a space separates words,
    // so a tab between two names makes them one unknown name. The first word that is not accepted
    // ends the walk.
    while (!text.empty()) {
        if (const string_view word = TakeUntil(text, ' '); !word.empty() && !accept(word))
            return false;
    }
    return true;
}

template <class Number>
bool Parse(string_view text, Number& number, int base = 10)
{
    const char* end = text.data() + text.size();
    // Success needs the whole text to be used, so "12x", an empty text and a number too large for
    // its type are refused. With base 16 a "0x" prefix is refused as well, since reading stops at
    // the x.
    const auto result = std::from_chars(text.data(), end, number, base);
    return result.ec == std::errc{} && result.ptr == end;
}

bool Narrow(std::int64_t value, std::int16_t& field)
{
    // The field is written even when the value does not fit, so callers must heed the result.
    // Comparing after the cast finds the loss: 40000 becomes -25536 and is refused, which leaves 0
    // to 32767.
    field = static_cast<std::int16_t>(value);
    return value >= 0 && value == field;
}

// Millimetres with at most one decimal.
bool ParseTenthMm(string_view text, std::int16_t& tenthMm)
{
    // "62.5" gives 62 and 5, hence 625, while "62" gives 620. "62.55" is refused for its second
    // decimal and ".5" for its missing whole part. The largest length is 3276.7 mm, where Narrow
    // ends.
    std::uint16_t whole = 0;
    std::uint16_t tenths = 0;
    return Parse(TakeUntil(text, '.'), whole) && (text.empty() || (text.size() == 1 && Parse(text, tenths))) &&
           Narrow(whole * 10 + tenths, tenthMm);
}

bool ToDots(std::int64_t tenthMm, int dpi, std::int16_t& dots)
{
    // An inch is 254 tenths of a millimetre, and adding half of that rounds to the nearest dot. At
    // 300 dpi, 290 tenths give (87000 + 127) / 254 = 343 where plain division would give 342.
    return Narrow((tenthMm * dpi + 127) / 254, dots);
}

// ---- Sections

// What a section has said so far. Sizes wait here until the resolution is known.
struct Draft {
    // The zero start matters: an optional key that is left out reads as 0 later, and names rely on
    // it for their terminator.
    ModelBlock Block{};
    MediaRecord Record{};
    // Holds default-feed in a model section and max-feed in a medium section.
    std::int16_t Feed = 0;
    std::int16_t SideMargin = 0;
    std::int16_t EndMargin = 0;
    bool IsEndless = false;
    Refusal* Why = nullptr;
};

// Once means required and not repeated, Optional means at most one line, and Repeated allows any
// number of lines, even none.
enum class Occurs { Once, Optional, Repeated };

// Read stores the value in the draft, and its false refuses the whole text, with an explanation in
// Why if it left one.
struct Key {
    string_view Name;
    Occurs Rule;
    bool (*Read)(string_view value, Draft& draft);
};

// The field holds a name and its terminator; a name that does not fit is told apart from one that is not UTF-8.
template <std::size_t Size>
bool ReadName(string_view text, wchar_t (&field)[Size], Draft& draft, const char* whose)
{
    const auto size = static_cast<int>(text.size());
    // The first call only measures. Given an explicit size, the function neither counts nor writes
    // a terminator, so a length equal to Size already leaves no room for one. Text that is not
    // UTF-8 gives 0 and falls through to the last line.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length >= static_cast<int>(Size))
        return Explain(*draft.Why, "%s is longer than %d characters: \"%.*s\"", whose, static_cast<int>(Size - 1), size,
                       text.data());
    return length != 0 && MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, field, Size - 1) != 0;
}

bool ReadResolutions(string_view value, Draft& draft)
{
    auto& values = draft.Block.Resolutions;
    constexpr int kMostPairs = kResolutionValueCount / 2;
    int pairs = 0;
    // The pairs are counted before any is stored, because the second pass writes to the array
    // without checking its bounds.
    ForEachWord(value, [&](string_view) {
        ++pairs;
        return true;
    });
    if (pairs > kMostPairs)
        return Explain(*draft.Why, "the resolutions are %d pairs, and a model has at most %d", pairs, kMostPairs);

    std::size_t count = 0;
    // "300x300 300x600" fills 300, 300, 300, 600. A zero on either side is refused, and pairs that
    // are not given stay zero from the draft.
    return ForEachWord(value, [&](string_view pair) {
        count += 2;
        return Parse(TakeUntil(pair, 'x'), values[count - 2]) && Parse(pair, values[count - 1]) &&
               values[count - 2] != 0 && values[count - 1] != 0;
    });
}

bool ReadCapabilities(string_view value, Draft& draft)
{
    return ForEachWord(value, [&](string_view name) {
        const auto* capability = Lookup(kCapabilities, name);
        if (!capability)
            return false;
        // Bits are added to those already there, so several capabilities lines add up.
        draft.Block.CapabilityWordA |= capability->Meaning.A;
        draft.Block.CapabilityWordB |= capability->Meaning.B;
        draft.Block.CapabilityWordC |= capability->Meaning.C;
        return true;
    });
}

bool ReadHeadWidth(string_view value, Draft& draft)
{
    // Reading into 16 bits limits the head to 65535 dots.
    std::uint16_t dots = 0;
    const bool read = Parse(value, dots);
    draft.Block.HeadWidthDots = dots;
    return read;
}

bool ReadEastAsianPaper(string_view value, Draft& draft)
{
    // The presence of the key sets this bit, for which kCapabilities has no name.
    draft.Block.CapabilityWordC |= WordC::kEastAsianDefaultPaper;
    return Parse(value, draft.Block.EastAsianPaperId);
}

bool ReadKind(string_view value, Draft& draft)
{
    const auto* kind = Lookup(kKinds, value);
    if (kind) {
        draft.Record.Kind = kind->Meaning.Code;
        draft.IsEndless = kind->Meaning.IsEndless;
    }
    return kind != nullptr;
}

bool ReadFlags(string_view value, Draft& draft)
{
    return ForEachWord(value, [&](string_view name) {
        const auto* flag = Lookup(kFlags, name);
        if (flag)
            draft.Record.Flags |= flag->Meaning;
        return flag != nullptr;
    });
}

bool ReadStrips(string_view value, Draft& draft)
{
    std::uint8_t strips = 0;
    const bool read = Parse(value, strips);
    // The record keeps the number of splits, one less than the strips: 3 strips are stored as 2. A
    // count of 0 marks a medium that is not split, which is why 1 is no valid value here.
    draft.Record.SplitCount = strips - 1;
    return read && strips >= 2 && strips <= 4;
}

// clang-format off
constexpr Key kModelKeys[] = {
    {"name", Occurs::Once, [](string_view v, Draft& d) { return ReadName(v, d.Block.ModelName, d, "the model's name"); }},
    {"id", Occurs::Once, [](string_view v, Draft& d) { return Parse(v, d.Block.ModelId, 16); }},
    {"head-dots", Occurs::Once, ReadHeadWidth},
    {"resolutions", Occurs::Once, ReadResolutions},
    {"capabilities", Occurs::Repeated, ReadCapabilities},
    {"default-paper", Occurs::Once, [](string_view v, Draft& d) { return Parse(v, d.Block.DefaultPaperId); }},
    {"east-asian-paper", Occurs::Optional, ReadEastAsianPaper},
    {"crop-output-paper", Occurs::Optional, [](string_view v, Draft& d) { return Parse(v, d.Block.DefaultCropOutputSize); }},
    {"default-length", Occurs::Once, [](string_view v, Draft& d) { return ParseTenthMm(v, d.Block.DefaultLengthTenthMm); }},
    {"default-feed", Occurs::Once, [](string_view v, Draft& d) { return ParseTenthMm(v, d.Feed); }},
};

// The position of a row is its bit in the 32-bit mask of ReadSection, so a table must stay below
// 32 rows. Only raw lengths are stored here; CompleteRecord derives the printable parts and the
// dots.
constexpr Key kMediumKeys[] = {
    {"id", Occurs::Once, [](string_view v, Draft& d) { return Parse(v, d.Record.PaperId); }},
    {"name", Occurs::Once, [](string_view v, Draft& d) { return ReadName(v, d.Record.Name, d, "a medium's name"); }},
    {"inch-name", Occurs::Once, [](string_view v, Draft& d) { return ReadName(v, d.Record.DisplayName, d, "a medium's inch-name"); }},
    {"kind", Occurs::Once, ReadKind},
    {"width", Occurs::Once, [](string_view v, Draft& d) { return ParseTenthMm(v, d.Record.Width.TenthMm); }},
    {"length", Occurs::Optional, [](string_view v, Draft& d) { return ParseTenthMm(v, d.Record.Length.TenthMm); }},
    {"side-margin", Occurs::Once, [](string_view v, Draft& d) { return ParseTenthMm(v, d.SideMargin); }},
    {"end-margin", Occurs::Once, [](string_view v, Draft& d) { return ParseTenthMm(v, d.EndMargin); }},
    {"max-feed", Occurs::Optional, [](string_view v, Draft& d) { return ParseTenthMm(v, d.Feed); }},
    {"min-length", Occurs::Optional, [](string_view v, Draft& d) { return ParseTenthMm(v, d.Record.MinLengthTenthMm); }},
    {"max-length", Occurs::Optional, [](string_view v, Draft& d) { return ParseTenthMm(v, d.Record.MaxLengthTenthMm); }},
    {"strips", Occurs::Optional, ReadStrips},
    {"alternate", Occurs::Optional, [](string_view v, Draft& d) { return Parse(v, d.Record.AlternatePaperId); }},
    {"flags", Occurs::Repeated, ReadFlags},
    {"width-correction-dots", Occurs::Optional, [](string_view v, Draft& d) { return Parse(v, d.Record.WidthCorrectionDots); }},
    {"length-correction-dots", Occurs::Optional, [](string_view v, Draft& d) { return Parse(v, d.Record.LengthCorrectionDots); }},
};
// clang-format on

bool CompleteBlock(Draft& draft)
{
    ModelBlock& block = draft.Block;
    if (block.HasA(WordA::kCropPrint) && block.DefaultCropOutputSize == 0)
        return Explain(*draft.Why, "a model with crop-print needs a crop-output-paper");
    // Resolutions alternate between x and y, so index 1 is the y value of the first pair.
    block.DefaultYIndex = 1;
    std::int16_t feedDots = 0;
    const bool fits = ToDots(block.DefaultLengthTenthMm, block.DefaultYDpi(), block.DefaultLengthDots) &&
                      ToDots(draft.Feed, block.DefaultYDpi(), feedDots);
    block.DefaultFeed = feedDots;
    return fits;
}

bool CompleteExtent(MediaExtent& extent, int marginTenthMm, int dpi)
{
    // The margin counts on both sides: a width of 620 with a margin of 15 leaves 590, which makes
    // 732 and 697 dots at 300 dpi. Margins that exceed the extent give a negative rest, which
    // Narrow refuses. The printable length must be set before its dots are computed.
    return Narrow(extent.TenthMm - 2 * marginTenthMm, extent.PrintableTenthMm) &&
           ToDots(extent.TenthMm, dpi, extent.Dots) && ToDots(extent.PrintableTenthMm, dpi, extent.PrintableDots);
}

bool CompleteRecord(Draft& draft, const ModelBlock& block)
{
    MediaRecord& record = draft.Record;
    // The block must have been through CompleteBlock, and its default resolution applies to all
    // media.
    const int xDpi = block.DefaultXDpi();
    const int yDpi = block.DefaultYDpi();
    // The driver takes a medium for endless exactly when it has no length, whatever its kind says.
    const bool endless = draft.IsEndless;
    // An endless medium must leave out its length, and any other must have one. An endless medium
    // without max-feed has a feed of 0, so it passes only if its end-margin is 0 too.
    if (endless != (record.Length.TenthMm == 0) || (endless && draft.Feed < draft.EndMargin))
        return false;
    if (!CompleteExtent(record.Width, draft.SideMargin, xDpi) ||
        (!endless && !CompleteExtent(record.Length, draft.EndMargin, yDpi)))
        return false;

    // The printable width lies in the middle of the head; that of a split medium is wider than the head.
    const int spareDots = std::max(static_cast<int>(block.HeadWidthDots) - record.Width.PrintableDots, 0);
    // An odd spare dot goes to the end: a head of 720 dots with 697 printable has 23 to spare, 11
    // at the start and 12 at the end.
    record.HeadStartDots = spareDots / 2;
    record.HeadEndDots = spareDots - spareDots / 2;
    // A medium without max-feed is bounded by its end margin.
    return ToDots(draft.SideMargin, xDpi, record.SideMarginDots) &&
           ToDots(draft.EndMargin, yDpi, record.EndMarginDots) &&
           ToDots(std::max(draft.Feed, draft.EndMargin), yDpi, record.LengthBoundDots);
}

// ---- The file

class Parser {
public:
    // From here on line_ is the next line to be handled, and it is empty only at the end of the
    // text.
    explicit Parser(string_view text) : rest_(text) { Advance(); }

    bool AtEnd() const { return line_.empty(); }

    std::optional<Draft> ReadSection(string_view heading, std::span<const Key> keys, Refusal& refusal)
    {
        if (line_ != heading)
            return std::nullopt;
        Draft draft{.Why = &refusal};
        std::uint32_t seen = 0;
        // The loop stops at the next heading and leaves it in line_, where the following call
        // expects it.
        for (Advance(); !AtEnd() && !line_.starts_with('['); Advance()) {
            // The line is cut at its first '=', so a value may contain more of them. A line
            // without one leaves an empty value and is refused.
            const auto key = std::ranges::find(keys, TakeUntil(line_, '='), &Key::Name);
            const std::uint32_t bit = 1U << (key - keys.begin());
            const string_view value = Trim(line_);
            // The test for an unknown key must come first, since the later ones read through the
            // key.
            if (key == keys.end() || value.empty() || ((seen & bit) != 0 && key->Rule != Occurs::Repeated) ||
                !key->Read(value, draft))
                return std::nullopt;
            seen |= bit;
        }
        // Required keys can only be checked once the section has ended, as keys may come in any
        // order.
        for (std::size_t index = 0; index < keys.size(); ++index) {
            if (keys[index].Rule == Occurs::Once && (seen & 1U << index) == 0)
                return std::nullopt;
        }
        return draft;
    }

private:
    // Moves to the next line that is neither blank nor a comment.
    void Advance()
    {
        // Clearing the line first starts the loop and also marks the end when nothing is left. A
        // '#' opens a comment only at the start of a line; further on it is part of the value.
        line_ = {};
        while (line_.empty() && !rest_.empty()) {
            line_ = TakeUntil(rest_, '\n');
            if (line_.starts_with('#'))
                line_ = {};
        }
    }

    // Both views point into the text given to the constructor, which must outlive the parser.
    string_view rest_;
    string_view line_;
};

// The record must not lie inside the model, because growing may move the block before the record
// is copied.
bool Append(HeapBlock<Model>& model, const MediaRecord& record)
{
    // Room is doubled whenever the count reaches a power of two.
    const std::size_t count = model->RecordCount;
    // A count of 0 passes the test too and gets room for 1 record; counts of 1, 2 and 4 then get
    // room for 2, 4 and 8.
    if ((count & (count - 1)) == 0) {
        const std::size_t bytes = sizeof(Model) + std::max<std::size_t>(2 * count, 1) * sizeof record;
        auto* grown = static_cast<Model*>(HeapReAlloc(GetProcessHeap(), 0, model.get(), bytes));
        if (!grown)
            return false;
        // On success the old address is no longer valid, so it is given up without being freed. On
        // failure the model still owns the old block.
        static_cast<void>(model.release());
        model.reset(grown);
    }
    // The count goes up first, so that back() is the new slot and not the previous record.
    ++model->RecordCount;
    model->Records().back() = record;
    return true;
}

// Media name each other by paper id, which must exist; the 4-inch variants get each other's position.
bool ResolvePaperIds(Model& model)
{
    const auto records = model.Records();
    // A missing id gives the number of records, and of several records with the same id the first
    // one counts.
    const auto indexOf = [&](std::uint16_t id) -> std::size_t {
        return std::ranges::find(records, id, &MediaRecord::PaperId) - records.begin();
    };
    const auto exists = [&](std::uint16_t id) { return indexOf(id) < records.size(); };

    for (MediaRecord& record : records) {
        const bool isVariant = record.HasFlag(MediaFlag::kAdjusted4Inch | MediaFlag::kOrdinary4Inch);
        // For other media the alternate is neither needed nor checked.
        if (!isVariant && record.SplitCount == 0)
            continue;
        const std::size_t alternate = indexOf(record.AlternatePaperId);
        // A variant's alternate must also be among the first 256 records, as its position is what
        // gets stored.
        if (alternate == records.size() || (isVariant && alternate > UINT8_MAX))
            return false;
        if (isVariant)
            record.AlternateEntry = alternate;
    }
    const ModelBlock& block = model.Block;
    // An East Asian paper id of 0 means that the key was left out.
    return exists(block.DefaultPaperId) && (block.EastAsianPaperId == 0 || exists(block.EastAsianPaperId)) &&
           (!block.HasA(WordA::kCropPrint) || exists(block.DefaultCropOutputSize));
}

HeapBlock<Model> Fail(DWORD error)
{
    SetLastError(error);
    return nullptr;
}

// What the driver can do with the model follows from rules of its own, which a model has to keep.
bool IsServable(const Model& model, Refusal& refusal)
{
    const ModelBlock& block = model.Block;
    const auto records = model.Records();
    // The values are taken two at a time as x and y, and pairs equal to an empty Resolution are
    // skipped.
    for (std::size_t index = 0; index < std::size(block.Resolutions); index += 2) {
        const Resolution pair{block.Resolutions[index], block.Resolutions[index + 1]};
        if (pair != Resolution{} && !IsTicketResolution(pair)) {
            char served[96] = {};
            std::size_t used = 0;
            for (const auto& [x, y] : kTicketResolutions)
                used += std::snprintf(served + used, sizeof served - used, " %dx%d", x, y);
            return Explain(refusal, "the resolution %dx%d is none of those that print tickets carry:%s", pair.X, pair.Y,
                           served);
        }
    }
    if (block.HasA(WordA::kReelTape) && Resolution{block.DefaultXDpi(), block.DefaultYDpi()} != kReelResolution)
        return Explain(refusal, "a model with reel-tape prints at 300x300 first, since reel lengths are kept in dots "
                                "at 300 dpi");

    // The driver gives these media a tape category of their own, in which it cannot choose them.
    const bool tapesApart = block.Kind() == '0' || block.Kind() == '3';
    for (const MediaRecord& record : records) {
        const MediaKind kind = record.KindWithoutFlags();
        if (tapesApart && (kind == MediaKind::Tape || kind == MediaKind::CutTape))
            return Explain(refusal, "medium %u is tape or cut-tape, which a model of family %c cannot have",
                           record.PaperId, block.Kind());
    }

    // The remaining rules concern crop-print alone.
    if (!block.HasA(WordA::kCropPrint))
        return true;
    if (!IsMediaShown(block.DefaultCropOutputSize))
        return Explain(refusal, "the crop-output-paper %u is a paper id that is never an output size",
                       block.DefaultCropOutputSize);
    // This medium is required besides the crop-output-paper, whose existence ResolvePaperIds has
    // already checked.
    const auto page = std::ranges::find(records, static_cast<std::uint16_t>(kCropPaperId), &MediaRecord::PaperId);
    if (page == records.end() || !page->HasFlag(MediaFlag::kCropPrintOnly))
        return Explain(refusal, "a model with crop-print needs a medium %d flagged crop-print-only", kCropPaperId);
    return true;
}

} // namespace

HeapBlock<Model> ParseModelFile(string_view text, Refusal& refusal)
{
    // Many checks only return false, so a general reason is set first and a more precise one
    // replaces it where there is one.
    Explain(refusal, "it is not a complete and consistent description of a model");
    constexpr string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A byte order mark would otherwise become part of the first line, and "[model]" would not be
    // recognised.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    Parser parser(text);

    auto header = parser.ReadSection("[model]", kModelKeys, refusal);
    if (!header || !CompleteBlock(*header))
        return Fail(ERROR_INVALID_DATA);
    // The block is zero-filled, so the record count starts at 0. It has no room for records yet;
    // the first Append makes some.
    auto model = AllocateBlock<Model>(sizeof(Model));
    if (!model)
        return Fail(ERROR_NOT_ENOUGH_MEMORY);
    model->Block = header->Block;

    while (!parser.AtEnd()) {
        auto medium = parser.ReadSection("[medium]", kMediumKeys, refusal);
        if (!medium || !CompleteRecord(*medium, model->Block))
            return Fail(ERROR_INVALID_DATA);
        if (!Append(model, medium->Record))
            return Fail(ERROR_NOT_ENOUGH_MEMORY);
    }
    // A text without any medium gets this far and is refused here, since the default paper must
    // exist. Both checks need the full list, because a medium may name one that comes later in the
    // text.
    if (!ResolvePaperIds(*model) || !IsServable(*model, refusal))
        return Fail(ERROR_INVALID_DATA);
    return model;
}
