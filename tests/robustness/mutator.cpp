/*
 * Turns a stream of pseudo-random numbers into damage: overwritten bytes, changed lengths, and
 * edited words, numbers and pieces of text. Binary builds on Scribble, and Text on ReplaceToken
 * and TokenAt. All draw from one generator, so a seed repeats its damage only while the number and
 * order of the draws stay the same.
 */
#include "tests/robustness/mutator.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kNumbers[] = {
    0,   1,   2,   3,   4,   11,     19,     23,     24,      30,         71,         72,
    127, 128, 180, 188, 220, 255,    256,    317,    318,     336,        339,        340,
    422, 459, 472, 503, 544, 0x7FFF, 0x8000, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF,
};

constexpr const char* kWords[] = {
    "",      "%s%n%d",   "&quot;] | //*[&quot;", "***REG***", "***REG***|a|SOFTWARE|b", "..", "psk", "psf", "None",
    "xmlns", "\xC3\xA4",
};

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The start and the length of the run of those characters at or after a position.
std::pair<std::size_t, std::size_t> TokenAt(const std::string& text, std::size_t position, std::string_view characters)
{
    // Looks back as well as ahead: for digits in "ab12", position 3 gives start 2. If no such
    // character follows, the start is the text's end. A run that reaches the end gets too great a
    // length, which replace and substr cut down.
    const std::size_t inside = std::min(text.find_first_of(characters, position), text.size());
    const std::size_t start = inside == text.size() ? inside : text.find_last_not_of(characters, inside) + 1;
    return {start, text.find_first_not_of(characters, start) - start};
}

} // namespace

std::uint32_t Mutator::Number()
{
    // The shift spreads the numbers over all magnitudes; without it half of them would have the
    // top bit set.
    return OneIn(4) ? random_() >> Below(32) : Pick(kNumbers);
}

void Mutator::Scribble(std::span<std::byte> bytes)
{
    for (std::size_t count = 1 + Below(4); count > 0 && !bytes.empty(); --count) {
        const auto rest = bytes.subspan(Below(bytes.size()));
        const std::uint32_t number = Number();
        // Either one byte value fills a run, or 1, 2 or 4 bytes of the number are written, cut off
        // at the end of the span.
        if (OneIn(16))
            std::memset(rest.data(), static_cast<int>(number), Below(rest.size() + 1));
        else
            std::memcpy(rest.data(), &number, std::min(std::size_t{1} << Below(3), rest.size()));
    }
}

std::string Mutator::Binary(std::string bytes)
{
    if (OneIn(6)) {
        // From nothing to twice the size and one more: 4 bytes become 0 to 9.
        const std::size_t size = Below(2 * bytes.size() + 2);
        bytes.resize(size, static_cast<char>(Number()));
    }
    const auto all = std::as_writable_bytes(std::span(bytes));
    // Headers decide the most.
    Scribble(OneIn(4) ? all.first(std::min<std::size_t>(all.size(), 12)) : all);
    return bytes;
}

void Mutator::ReplaceToken(std::string& text, std::string_view characters, const std::string& replacement)
{
    // Without a token to replace, the replacement is appended.
    const auto [start, length] = TokenAt(text, Below(text.size()), characters);
    text.replace(start, length, replacement);
}

std::string Mutator::Text(std::string text, char separator)
{
    // The position after the next separator, or the text's end: with ';' in "a;b;", 0 gives 2 and
    // 4 gives 4. An empty text would make size() - 1 wrap, hence the check in the loop.
    const auto boundary = [&](std::size_t from) { return std::min(text.find(separator, from), text.size() - 1) + 1; };
    for (std::size_t count = 1 + Below(4); count > 0 && !text.empty(); --count) {
        const std::size_t start = boundary(Below(text.size()));
        const std::string piece = text.substr(start, boundary(start) - start);
        const auto [wordStart, wordLength] = TokenAt(text, Below(text.size()), kLetters);
        switch (Below(8)) {
        case 0:
            text.erase(start, piece.size());
            break;
        case 1:
            text.insert(boundary(Below(text.size())), piece);
            break;
        case 2:
            ReplaceToken(text, kLetters, text.substr(wordStart, wordLength));
            break;
        case 3:
            ReplaceToken(text, kLetters, OneIn(4) ? std::string(Below(700), 'x') : Pick(kWords));
            break;
        case 4:
            // Twenty nines do not fit even into 64 bits.
            ReplaceToken(text, kDigits, OneIn(2) ? "99999999999999999999" : std::to_string(Number()));
            break;
        default:
            // Signed, so 0xFFFFFFFF is written as -1.
            ReplaceToken(text, kDigits, std::to_string(static_cast<std::int32_t>(Number())));
        }
    }
    return text;
}
