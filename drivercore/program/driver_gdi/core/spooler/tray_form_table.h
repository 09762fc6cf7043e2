// The printer data that says which form is in which tray. In 16-bit units: the table's size in bytes, one entry per
// tray that has a form, and a 0.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TrayFormEntry {
    std::wstring Tray;
    std::wstring Form;
    std::wstring Unused;
    std::uint16_t ExtendedCheck;
};

// Takes one entry off the front of the units; nothing when they end inside it.
std::optional<TrayFormEntry> ParseStringTriple(std::wstring_view& units);

// Nothing when the printer has no table or a malformed one.
std::optional<std::vector<TrayFormEntry>> ReadTrayFormTable(HANDLE printer);

// These printers have no trays to assign forms to.
bool WriteEmptyTrayFormTable(HANDLE printer);
