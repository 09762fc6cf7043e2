// The printer's own settings, which the spooler keeps as its printer data.
#pragma once

#include "core/base/registry.h"
#include "core/spooler/spooler_printer.h"

#include <cstdint>
#include <span>

// Values of the printer data; the first three can be preset in the driver's registry key.
inline constexpr wchar_t kStatusTimeOutValue[] = L"Status TimeOut";
inline constexpr wchar_t kPrintTimeOutValue[] = L"Print TimeOut";
inline constexpr wchar_t kMonitorDisplayValue[] = L"MonitorDisplay";
inline constexpr wchar_t kSetMediaValue[] = L"SetMedia";

struct PrinterDataRecord {
    static constexpr std::uint16_t kVersion = 0x0500;

    static constexpr std::uint32_t kMetricCountry = 0x1;
    static constexpr std::uint32_t kPrinterHalftone = 0x2;
    static constexpr std::uint32_t kOtherCodePage = 0x4;

    std::uint16_t Version;
    std::uint16_t Size;
    std::uint32_t Flags;
    std::uint32_t FreeMemoryBytes;
    std::uint8_t Reserved[92];
};
static_assert(sizeof(PrinterDataRecord) == 104);
static_assert(offsetof(PrinterDataRecord, Flags) == 4);
static_assert(offsetof(PrinterDataRecord, FreeMemoryBytes) == 8);

// Whether the printer has a value of that name, of any type and size.
bool HasPrinterData(HANDLE printer, const wchar_t* name);
// A value of at most four bytes, whatever its type.
std::optional<DWORD> ReadPrinterDataNumber(HANDLE printer, const wchar_t* name);
// A value that has the type REG_DWORD.
std::optional<DWORD> ReadPrinterDataDword(HANDLE printer, const wchar_t* name);

bool WritePrinterData(HANDLE printer, const wchar_t* name, DWORD type, std::span<const std::byte> bytes);
bool WritePrinterDataDword(HANDLE printer, const wchar_t* name, DWORD value);

// Data that is stored as two values, its size and its bytes.
enum class PrinterDataPair { TrayFormTable = 1, Record = 2 };

struct SizedPrinterData {
    DWORD StatedSize;
    std::vector<std::byte> Bytes; // as many as are really stored, never more than stated
};

std::optional<SizedPrinterData> ReadPrinterDataPair(HANDLE printer, PrinterDataPair which);
bool WritePrinterDataPair(HANDLE printer, std::span<const std::byte> data, PrinterDataPair which);

PrinterDataRecord DefaultPrinterData(HANDLE printer);

// A stored record of any version and size as a record of the current ones.
PrinterDataRecord CarryPrinterDataRecord(std::span<const std::byte> stored);

void WritePrinterDataRecord(HANDLE printer, const PrinterDataRecord& record);
