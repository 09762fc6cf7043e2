// A printer as one call into the module sees it. Spooler queries decide how fast the module is, and most steps of
// a call need the same few answers, so each is asked for once.
#pragma once

#include "core/spooler/spooler_query.h"

#include <optional>
#include <string>

class SpoolerPrinter {
public:
    // The handle is borrowed.
    explicit SpoolerPrinter(HANDLE handle) : handle_(handle) {}
    SpoolerPrinter(const SpoolerPrinter&) = delete;
    SpoolerPrinter& operator=(const SpoolerPrinter&) = delete;

    HANDLE Handle() const { return handle_; }

    const SpoolerInfo<PRINTER_INFO_2W>& Info() const;
    const SpoolerInfo<PRINTER_INFO_5W>& PortInfo() const;
    const SpoolerInfo<PRINTER_INFO_9W>& UserInfo() const;
    const SpoolerInfo<DRIVER_INFO_2W>& DriverInfo() const;
    const std::wstring& DriverDirectory() const;

    // An owner that outlives a call forgets the answers between calls.
    void Forget() { answers_ = {}; }

private:
    struct Answers {
        std::optional<SpoolerInfo<PRINTER_INFO_2W>> Info;
        std::optional<SpoolerInfo<PRINTER_INFO_5W>> PortInfo;
        std::optional<SpoolerInfo<PRINTER_INFO_9W>> UserInfo;
        std::optional<SpoolerInfo<DRIVER_INFO_2W>> DriverInfo;
        std::optional<std::wstring> DriverDirectory;
    };

    HANDLE handle_;
    mutable Answers answers_;
};
