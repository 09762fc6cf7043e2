// The papers that applications are offered: the model's media, the user's label formats, and the custom size.
#pragma once

#include "core/devmode/media_search.h"

#include <string>
#include <vector>

struct Paper {
    WORD Id;
    POINT SizeTenthMm;
    std::wstring Name;
};

// Endless media are given the reference's label length. The custom size's name is left to FillPaperNames.
std::vector<Paper> EnumPaperList(const DriverDevMode& devMode, const DriverDevMode& reference,
                                 const MediaCatalog& catalog);

inline constexpr std::size_t kPaperNameLength = 64;

// Writes one slot of kPaperNameLength characters per paper.
void FillPaperNames(wchar_t* names, std::span<const Paper> papers, const SpoolerPrinter& printer);
