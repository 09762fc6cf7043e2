/*
 * Reads and writes the tray table as a run of 16-bit units. The reader checks the stored size
 * twice, then takes entries off the front of one shared view until it meets the closing 0.
 */
#include "core/spooler/tray_form_table.h"

#include "core/base/bytes.h"
#include "core/spooler/printer_data.h"

std::optional<TrayFormEntry> ParseStringTriple(std::wstring_view& units)
{
    TrayFormEntry entry{};
    for (std::wstring* text : {&entry.Tray, &entry.Form, &entry.Unused}) {
        const std::size_t end = units.find(L'\0');
        if (end == std::wstring_view::npos)
            return std::nullopt;
        *text = units.substr(0, end);
        units.remove_prefix(end + 1);
    }
    if (units.empty())
        return std::nullopt;
    entry.ExtendedCheck = units.front();
    units.remove_prefix(1);
    return entry;
}

std::optional<std::vector<TrayFormEntry>> ReadTrayFormTable(HANDLE printer)
{
    const auto data = ReadPrinterDataPair(printer, PrinterDataPair::TrayFormTable);
    if (!data || data->Bytes.size() != data->StatedSize)
        return std::nullopt;
    std::wstring_view units(reinterpret_cast<const wchar_t*>(data->Bytes.data()), data->Bytes.size() / sizeof(wchar_t));
    // The first unit repeats the size in bytes: the empty table {4, 0} is two units, or 4 bytes.
    if (units.empty() || units.front() != data->StatedSize)
        return std::nullopt;
    units.remove_prefix(1);

    std::vector<TrayFormEntry> entries;
    // Units that run out before the closing 0 also enter the loop, where parsing fails and the
    // whole table is rejected.
    while (!units.starts_with(L'\0')) {
        auto entry = ParseStringTriple(units);
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

bool WriteEmptyTrayFormTable(HANDLE printer)
{
    constexpr std::uint16_t kEmptyTable[2] = {sizeof kEmptyTable, 0};
    return WritePrinterDataPair(printer, BytesOf(kEmptyTable), PrinterDataPair::TrayFormTable);
}
