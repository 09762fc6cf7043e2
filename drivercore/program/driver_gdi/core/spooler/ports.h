// What kind of port a printer is connected to.
#pragma once

#include "core/spooler/spooler_printer.h"

#include <cstdint>

enum class PortClass : std::uint32_t {
    Unknown = 0x10000,
    Usb = 0x20000,
    Network = 0x80000,
    Serial = 0x100000,
    VirtualSerial = 0x200000,
    Parallel = 0x400000,
    Spooled = 0x1000000,
    Bluetooth = 0x2000000,
};

PortClass ClassifyPortName(const wchar_t* portName);

// False also when the printer's information cannot be read.
bool IsNonUsbPort(const SpoolerPrinter& printer);
