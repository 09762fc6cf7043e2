#include "core/spooler/printer_data.h"

#include "core/base/bytes.h"
#include "core/base/user_locale.h"

namespace {

constexpr wchar_t kFreeMemValue[] = L"FreeMem";
constexpr wchar_t kPrinterHalftoneValue[] = L"PrinterHT";
constexpr std::uint32_t kBytesPerKilobyte = 1024;
constexpr std::uint32_t kMinFreeMemoryBytes = 102400;

struct PairNames {
    const wchar_t* Size;
    const wchar_t* Data;
};

constexpr PairNames NamesOf(PrinterDataPair which)
{
    return which == PrinterDataPair::TrayFormTable ? PairNames{L"TrayFormSize", L"TrayFormTable"}
                                                   : PairNames{L"PrinterDataSize", L"PrinterData"};
}

// The spooler's prototypes lack the const of what they only read.
DWORD QueryPrinterData(HANDLE printer, const wchar_t* name, DWORD* type, void* data, DWORD size, DWORD& needed)
{
    return GetPrinterDataW(printer, const_cast<wchar_t*>(name), type, static_cast<BYTE*>(data), size, &needed);
}

std::optional<DWORD> ReadNumber(HANDLE printer, const wchar_t* name, DWORD& type)
{
    DWORD value = 0;
    DWORD needed = 0;
    if (QueryPrinterData(printer, name, &type, &value, sizeof value, needed) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

} // namespace

bool HasPrinterData(HANDLE printer, const wchar_t* name)
{
    DWORD needed = 0;
    const DWORD probed = QueryPrinterData(printer, name, nullptr, nullptr, 0, needed);
    return probed == ERROR_SUCCESS || probed == ERROR_MORE_DATA;
}

std::optional<DWORD> ReadPrinterDataNumber(HANDLE printer, const wchar_t* name)
{
    DWORD type = REG_NONE;
    return ReadNumber(printer, name, type);
}

std::optional<DWORD> ReadPrinterDataDword(HANDLE printer, const wchar_t* name)
{
    DWORD type = REG_NONE;
    const auto value = ReadNumber(printer, name, type);
    return type == REG_DWORD ? value : std::nullopt;
}

bool WritePrinterData(HANDLE printer, const wchar_t* name, DWORD type, std::span<const std::byte> bytes)
{
    auto* data = reinterpret_cast<BYTE*>(const_cast<std::byte*>(bytes.data()));
    return SetPrinterDataW(printer, const_cast<wchar_t*>(name), type, data, bytes.size()) == ERROR_SUCCESS;
}

bool WritePrinterDataDword(HANDLE printer, const wchar_t* name, DWORD value)
{
    return WritePrinterData(printer, name, REG_DWORD, BytesOf(value));
}

std::optional<SizedPrinterData> ReadPrinterDataPair(HANDLE printer, PrinterDataPair which)
{
    const PairNames names = NamesOf(which);
    const DWORD statedSize = ReadPrinterDataNumber(printer, names.Size).value_or(0);
    if (statedSize == 0)
        return std::nullopt;

    // The stated size may be anything, so the buffer gets the size of what is really there.
    DWORD size = 0;
    const DWORD probed = QueryPrinterData(printer, names.Data, nullptr, nullptr, 0, size);
    if ((probed != ERROR_SUCCESS && probed != ERROR_MORE_DATA) || size > statedSize)
        return std::nullopt;
    SizedPrinterData data{statedSize, std::vector<std::byte>(size)};
    if (QueryPrinterData(printer, names.Data, nullptr, data.Bytes.data(), size, size) != ERROR_SUCCESS)
        return std::nullopt;
    data.Bytes.resize(size);
    return data;
}

bool WritePrinterDataPair(HANDLE printer, std::span<const std::byte> data, PrinterDataPair which)
{
    const PairNames names = NamesOf(which);
    return WritePrinterDataDword(printer, names.Size, data.size()) &&
           WritePrinterData(printer, names.Data, REG_BINARY, data);
}

PrinterDataRecord DefaultPrinterData(HANDLE printer)
{
    PrinterDataRecord record = CarryPrinterDataRecord({});
    if (const auto kilobytes = ReadPrinterDataNumber(printer, kFreeMemValue)) {
        const std::uint64_t bytes = std::uint64_t{*kilobytes} * kBytesPerKilobyte;
        record.FreeMemoryBytes = std::clamp<std::uint64_t>(bytes, kMinFreeMemoryBytes, UINT32_MAX);
    }
    if (ReadPrinterDataNumber(printer, kPrinterHalftoneValue).value_or(0) != 0)
        record.Flags |= PrinterDataRecord::kPrinterHalftone;
    if (IsMetricCountry())
        record.Flags |= PrinterDataRecord::kMetricCountry;
    if (!IsWesternOrEastAsianCodePage())
        record.Flags |= PrinterDataRecord::kOtherCodePage;
    return record;
}

PrinterDataRecord CarryPrinterDataRecord(std::span<const std::byte> stored)
{
    const std::size_t ownSize = FromBytes<PrinterDataRecord>(stored).Size;
    auto record = FromBytes<PrinterDataRecord>(stored.first(std::min(ownSize, stored.size())));
    record.Version = PrinterDataRecord::kVersion;
    record.Size = sizeof record;
    return record;
}

void WritePrinterDataRecord(HANDLE printer, const PrinterDataRecord& record)
{
    const DWORD printerHalftone = (record.Flags & PrinterDataRecord::kPrinterHalftone) != 0;
    WritePrinterDataDword(printer, kFreeMemValue, record.FreeMemoryBytes / kBytesPerKilobyte);
    WritePrinterData(printer, kPrinterHalftoneValue, REG_BINARY, BytesOf(printerHalftone));
    WritePrinterDataPair(printer, BytesOf(record), PrinterDataPair::Record);
}
