// The device modes that the provider starts from: a caller's, and the one that the spooler keeps.
#pragma once

#include "core/devmode/dev_mode.h"
#include "core/model/model_info.h"
#include "core/spooler/spooler_printer.h"

#include <exception>
#include <span>

namespace Win32 {

// A query of the spooler failed.
struct Error : std::exception {
    explicit Error(DWORD code) : Code(code) {}
    const char* what() const noexcept override { return "win32 api failed"; }

    DWORD Code;
};

} // namespace Win32

// A device mode as the handlers take it, with the resolution at which its lengths in dots were counted: the one that
// its private part tells, whatever resolution its public part states.
struct AcceptedDevMode {
    DriverDevMode DevMode;
    int DotsYResolution = 0;
};

// The driver's own device mode is taken as it is. Of any other, the public part is laid over the printer's default;
// without one that is E_INVALIDARG. The size fields of the result claim no more than it holds.
AcceptedDevMode AcceptDevMode(std::span<const std::byte> input, const SpoolerPrinter& printer, const IModelInfo& model);

// The user's device mode, else the printer's, accepted in the same way; without either that is E_FAIL.
AcceptedDevMode ReadStoredDevMode(const SpoolerPrinter& printer, const IModelInfo& model);
