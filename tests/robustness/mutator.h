// Seeded damage to bytes and texts: the same seed always does the same.
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>

class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    const auto& Pick(const auto& choices) { return choices[Below(std::size(choices))]; }

    // Mostly one at the edge of a type, or one that means something to the driver.
    std::uint32_t Number();

    // Overwrites a few numbers, or a run of bytes.
    void Scribble(std::span<std::byte> bytes);

    // Also cuts and lengthens.
    std::string Binary(std::string bytes);

    // Changes numbers and words, and drops, repeats and moves pieces that end in the separator.
    std::string Text(std::string text, char separator);

private:
    void ReplaceToken(std::string& text, std::string_view characters, const std::string& replacement);

    std::mt19937 random_;
};
