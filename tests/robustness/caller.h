// Calls the built module's entries as the spooler and applications do, with buffers that end at a no-access page.
// An answer that is neither valid nor the entry's failure answer is thrown as std::runtime_error.
#pragma once

#include "tests/support/test_printer.h"
#include "tools/ticket_client/ticket_provider.h"

#include <span>

// The entries that show no window.
enum class Entry {
    Convert,
    Default,
    Papers,
    PaperSizes,
    PaperNames,
    MediaReady,
    Extent,
    Query,
    Upgrade,
    Merge,
    ToTicket,
    ToDevMode,
    Validate,
    Capabilities,
};
inline constexpr int kEntryCount = static_cast<int>(Entry::Capabilities) + 1;

// Whether the entry succeeded, and all that it handed out.
struct Answer {
    bool Succeeded;
    std::string Content;

    bool operator==(const Answer&) const = default;
};

class Caller {
public:
    explicit Caller(const TestPrinter& printer) : Caller(printer, printer.Module()) {}
    Caller(const TestPrinter& printer, const DriverModule& module);

    Answer Call(Entry entry) const;

    // Visits every tab, takes that entry of the media list (counted round), changes the unit and confirms.
    void ConfirmPreferences(std::size_t mediaChoice) const;
    void ConfirmProperties() const;

    // The inputs, which begin as the printer's default. The provider is told the device mode's real size; for the
    // other entries it is lengthened to the size that it states.
    std::string DevMode;
    std::string Ticket;

private:
    std::string StatedDevMode() const;
    Answer Convert() const;
    Answer Default() const;
    Answer Capability(WORD capability, std::size_t itemBytes) const;
    Answer Query() const;
    Answer Upgrade() const;
    Answer Merge() const;
    Answer AskProvider(Entry entry) const;

    ComApartment apartment_;
    const TestPrinter& printer_;
    const DriverModule& module_;
};
