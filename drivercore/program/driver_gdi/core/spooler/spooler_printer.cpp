/*
 * Answers each spooler question on first use and keeps the answer in the printer object, so later
 * callers get a reference to the same data. Such a reference, and any pointer taken from it, ends
 * with Forget or with the object.
 */
#include "core/spooler/spooler_printer.h"

namespace {

template <class Answer, class Query, class... Arguments>
const Answer& AskOnce(std::optional<Answer>& answer, Query query, Arguments... arguments)
{
    // A failed query is stored too, as an empty answer, and is not repeated until Forget.
    if (!answer)
        answer = query(arguments...);
    return *answer;
}

} // namespace

const SpoolerInfo<PRINTER_INFO_2W>& SpoolerPrinter::Info() const
{
    return AskOnce(answers_.Info, GetPrinterAlloc<PRINTER_INFO_2W>, handle_, 2);
}

const SpoolerInfo<PRINTER_INFO_5W>& SpoolerPrinter::PortInfo() const
{
    return AskOnce(answers_.PortInfo, GetPrinterAlloc<PRINTER_INFO_5W>, handle_, 5);
}

const SpoolerInfo<PRINTER_INFO_9W>& SpoolerPrinter::UserInfo() const
{
    return AskOnce(answers_.UserInfo, GetPrinterAlloc<PRINTER_INFO_9W>, handle_, 9);
}

const SpoolerInfo<DRIVER_INFO_2W>& SpoolerPrinter::DriverInfo() const
{
    return AskOnce(answers_.DriverInfo, GetPrinterDriverAlloc<DRIVER_INFO_2W>, handle_, 2);
}

const std::wstring& SpoolerPrinter::DriverDirectory() const
{
    return AskOnce(answers_.DriverDirectory, PrinterDriverDirectory);
}
