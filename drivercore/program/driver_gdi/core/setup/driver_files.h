// The driver's files that have fixed names: the resource module and the help file.
#pragma once

#include "core/base/private_heap.h"
#include "core/spooler/spooler_printer.h"

// The resource module as a data file, or null.
UniqueModule LoadResourceModule(const SpoolerPrinter& printer);

// The same for owners that keep it for their lifetime.
inline UniqueModule LoadContextResourceModule(const SpoolerPrinter& printer)
{
    return LoadResourceModule(printer);
}

// Null when neither the driver nor its directory can be asked.
wchar_t* GetHelpFilePath(const SpoolerPrinter& printer, PrivateHeap& heap);
