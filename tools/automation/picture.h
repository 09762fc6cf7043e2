// What a window shows, pixel by pixel.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <vector>

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels; // 0xRRGGBB, row by row from the top

    std::uint32_t At(int x, int y) const { return Pixels.at(y * Width + x); }
    bool operator==(const Picture&) const = default;
};

// With the window's frame, and whatever its parent or its children have drawn in its place.
Picture CapturePicture(HWND window);

// Throws std::runtime_error when the file cannot be written.
void SavePng(const Picture& picture, const std::filesystem::path& file);
