#include "core/spooler/ports.h"

#include "core/base/strings.h"

namespace {

struct PortPrefix {
    const wchar_t* Prefix;
    PortClass Class;
};

constexpr PortPrefix kPortPrefixes[] = {
    {L"USB", PortClass::Usb},       {L"XNLAN", PortClass::Network},
    {L"COM", PortClass::Serial},    {L"XNCOM", PortClass::VirtualSerial},
    {L"XNUSB", PortClass::Usb},     {L"LPT", PortClass::Parallel},
    {L"BTH", PortClass::Bluetooth}, {L"TBP", PortClass::Bluetooth},
    {L"KQSPL", PortClass::Spooled},
};

} // namespace

PortClass ClassifyPortName(const wchar_t* portName)
{
    for (const auto& [prefix, portClass] : kPortPrefixes) {
        if (portName && StartsWithIgnoringCase(portName, prefix))
            return portClass;
    }
    return PortClass::Unknown;
}

bool IsNonUsbPort(const SpoolerPrinter& printer)
{
    const auto& info = printer.PortInfo();
    return info && ClassifyPortName(info->pPortName) != PortClass::Usb;
}
