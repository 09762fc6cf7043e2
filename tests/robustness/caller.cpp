/*
 * Turns each entry of the driver module into a call that yields a comparable Answer. Call picks a
 * method by its Entry; the method copies the public inputs DevMode and Ticket into buffers or a
 * document of its own, calls the module and checks the outcome with Expect before it packs the
 * bytes. The inputs may be replaced between calls, as no call changes them. The two Confirm
 * methods instead open a window and operate it as a user would, and return nothing.
 */
#include "tests/robustness/caller.h"

#include "core/base/bytes.h"
#include "core/base/strings.h"
#include "resource_module/dialogs/basic_sheet.h"
#include "resource_module/dialogs/main_dialog.h"
#include "resource_module/dialogs/other_sheet.h"
#include "tests/support/guarded_buffer.h"
#include "tools/automation/user.h"

namespace {

void Expect(bool holds, const char* what)
{
    if (!holds)
        throw std::runtime_error(std::string("expected ") + what);
}

// The span points into the text, so one made from a temporary such as StatedDevMode() must be used
// up within the same expression.
std::span<const std::byte> AsBytes(const std::string& text)
{
    return std::as_bytes(std::span(text));
}

std::string AsText(std::span<const std::byte> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Only a success has its sizes checked, but the output's bytes go into the answer either way.
// Comparing two answers therefore also compares what a refused call left in the buffer.
Answer DevModeAnswer(bool succeeded, std::span<const std::byte> output)
{
    const auto start = FromBytes<DEVMODEW>(output);
    Expect(!succeeded || (start.dmSize >= 72 && start.dmSize + start.dmDriverExtra <= std::ssize(output)),
           "a device mode that fits its buffer");
    return {succeeded, AsText(output)};
}

// The document is not touched after a failure, when it may be unset. After a success its text must
// parse again.
Answer DocumentAnswer(HRESULT result, IXMLDOMDocument2* document)
{
    if (FAILED(result))
        return {false, {}};
    const std::wstring xml = Serialize(*document);
    Expect(TryParseDocument(xml) != nullptr, "a well-formed document");
    return {true, AsText(std::as_bytes(std::span(xml)))};
}

} // namespace

// Printer and module are kept by reference and must outlive the caller.
Caller::Caller(const TestPrinter& printer, const DriverModule& module) : printer_(printer), module_(module)
{
    const DriverDevMode defaults = printer.DefaultDevMode();
    DevMode = AsText(BytesOf(defaults));
    Ticket = IndentedXml(*TicketProvider(module, printer.Handle()).ToTicket(defaults));
}

std::string Caller::StatedDevMode() const
{
    const auto start = FromBytes<DEVMODEW>(AsBytes(DevMode));
    std::string stated = DevMode;
    // This cuts as well as lengthens, and new bytes are zero: 100 bytes that state 220 + 50 become
    // 270, the last 170 of them zero. At least the 72 bytes before dmFields remain, so that dmSize
    // and dmDriverExtra can still be read from the buffer.
    stated.resize(std::max<std::size_t>(start.dmSize + start.dmDriverExtra, offsetof(DEVMODEW, dmFields)));
    return stated;
}

Answer Caller::Call(Entry entry) const
{
    switch (entry) {
    case Entry::Convert:
        return Convert();
    case Entry::Default:
        return Default();
    case Entry::Papers:
        return Capability(DC_PAPERS, sizeof(WORD));
    case Entry::PaperSizes:
        return Capability(DC_PAPERSIZE, sizeof(POINT));
    case Entry::PaperNames:
        return Capability(DC_PAPERNAMES, 64 * sizeof(wchar_t));
    case Entry::MediaReady:
        return Capability(DC_MEDIAREADY, 64 * sizeof(wchar_t));
    case Entry::Extent:
        // The extent comes back in the return value itself, so there are no items to list.
        return Capability(DC_MAXEXTENT, 0);
    case Entry::Query:
        return Query();
    case Entry::Upgrade:
        return Upgrade();
    case Entry::Merge:
        return Merge();
    // The four entries that work on a ticket share their preparation in AskProvider.
    default:
        return AskProvider(entry);
    }
}

Answer Caller::Convert() const
{
    auto* convert = DRIVER_ENTRY(module_, DrvConvertDevMode);
    DriverDevMode ours{};
    // For CDM_CONVERT the output buffer is also an input: the sizes that it states tell the entry
    // which layout to produce.
    ours.Public.dmSize = sizeof ours.Public;
    ours.Public.dmDriverExtra = sizeof ours.Private;
    const GuardedBuffer plain(BytesOf(ours));
    const GuardedBuffer given(AsBytes(StatedDevMode()));

    // There and back again.
    LONG size = sizeof ours;
    const bool converted = convert(printer_.Name(), given.As<DEVMODEW>(), plain.As<DEVMODEW>(), &size, CDM_CONVERT);
    // The entry can write to size, and the target is now the given buffer, so it is set anew. The
    // way back is tried even after a refusal, since both directions must agree.
    size = static_cast<LONG>(given.Bytes().size());
    const bool back = convert(printer_.Name(), plain.As<DEVMODEW>(), given.As<DEVMODEW>(), &size, CDM_CONVERT);
    Expect(converted == back, "a layout to be accepted in both directions or in neither");
    return DevModeAnswer(converted, plain.Bytes());
}

Answer Caller::Default() const
{
    const GuardedBuffer output(sizeof(DriverDevMode));
    LONG size = sizeof(DriverDevMode);
    auto* convert = DRIVER_ENTRY(module_, DrvConvertDevMode);
    const bool built = convert(printer_.Name(), nullptr, output.As<DEVMODEW>(), &size, CDM_DRIVER_DEFAULT);
    return DevModeAnswer(built, output.Bytes());
}

// Asks twice, as applications do: without a buffer for the count, then with a buffer for the
// items.
Answer Caller::Capability(WORD capability, std::size_t itemBytes) const
{
    const GuardedBuffer input(AsBytes(StatedDevMode()));
    const auto ask = [&](void* output) {
        auto* entry = DRIVER_ENTRY(module_, DrvDeviceCapabilities);
        return entry(printer_.Handle(), printer_.Name(), capability, output, input.As<DEVMODEW>());
    };
    const DWORD count = ask(nullptr);
    // This comes before the multiplication below, which must not see GDI_ERROR as a count. With no
    // item size the number itself is the answer, as decimal text.
    if (count == GDI_ERROR || itemBytes == 0)
        return {count != GDI_ERROR, std::to_string(count)};
    // The buffer fits the counted items exactly: 10 names of 128 bytes get 1280 bytes, and an
    // eleventh would run past the end.
    const GuardedBuffer output(count * itemBytes);
    const DWORD listed = ask(output.As<void>());
    // A refusal is still allowed at the second call and becomes a failed answer; any other count
    // throws.
    Expect(listed == count || listed == GDI_ERROR, "as many items as were counted");
    return {listed == count, AsText(output.Bytes())};
}

Answer Caller::Query() const
{
    constexpr DWORD kMessageLength = 20;
    const GuardedBuffer job(AsBytes(StatedDevMode()));
    const GuardedBuffer message(kMessageLength * sizeof(wchar_t));
    // The message's size is given in characters, 20, though its buffer was made in bytes, 40.
    DEVQUERYPRINT_INFO query{sizeof query,   1, printer_.Handle(), job.As<DEVMODEW>(), message.As<wchar_t>(),
                             kMessageLength, 0};
    const bool passes = DRIVER_ENTRY(module_, DevQueryPrintEx)(&query);
    Expect(passes || std::wcslen(message.As<wchar_t>()) > 0, "a reason for the refusal");
    // The job's bytes are the content, so a change that the entry made to them would show in a
    // comparison. The message is left out.
    return {passes, AsText(job.Bytes())};
}

Answer Caller::Upgrade() const
{
    DRIVER_UPGRADE_INFO_1 info{printer_.Name(), nullptr};
    auto* event = DRIVER_ENTRY(module_, DrvPrinterEvent);
    // The events are sent in this order, and each step only if the one before it succeeded.
    // Neither input is used.
    return {DRIVER_ENTRY(module_, DrvUpgradePrinter)(1, reinterpret_cast<BYTE*>(&info)) &&
                event(printer_.Name(), PRINTER_EVENT_INITIALIZE, 0, 0) &&
                event(printer_.Name(), PRINTER_EVENT_CACHE_REFRESH, 0, 0),
            {}};
}

Answer Caller::Merge() const
{
    const GuardedBuffer input(AsBytes(StatedDevMode()));
    const GuardedBuffer output(sizeof(DriverDevMode));
    DOCUMENTPROPERTYHEADER header{
        sizeof header,         0, printer_.Handle(),           printer_.Name(), input.As<DEVMODEW>(),
        output.As<DEVMODEW>(), 0, DM_IN_BUFFER | DM_OUT_BUFFER};
    // Null in place of the sheet information asks for the merge alone, without a window.
    const LONG result = DRIVER_ENTRY(module_, DrvDocumentPropertySheets)(nullptr, reinterpret_cast<LPARAM>(&header));
    Expect(result == 1 || result == -1, "1 or -1");
    return DevModeAnswer(result == 1, output.Bytes());
}

Answer Caller::AskProvider(Entry entry) const
{
    // UTF-8 never needs fewer bytes than UTF-16 needs units, so the byte count is room enough: two
    // bytes for "é" become one unit. The second resize cuts the text to what was written.
    std::wstring xml(Ticket.size(), L'\0');
    xml.resize(MultiByteToWideChar(CP_UTF8, 0, Ticket.data(), std::ssize(Ticket), xml.data(), std::ssize(xml)));
    const DomDocument ticket = TryParseDocument(xml);
    // Text that is not XML ends here as a failed answer, before the provider is asked.
    if (!ticket)
        return {false, {}};
    const TicketProvider provider(module_, printer_.Handle());
    const GuardedBuffer input(AsBytes(DevMode));

    // The parsed ticket is both input and output here, as it is for validation.
    if (entry == Entry::ToTicket)
        return DocumentAnswer(provider->ConvertDevModeToPrintTicket(DevMode.size(), input.As<DEVMODEW>(), ticket),
                              ticket);
    if (entry == Entry::Validate)
        return DocumentAnswer(provider->ValidatePrintTicket(ticket), ticket);
    if (entry == Entry::ToDevMode) {
        DriverDevMode output{};
        const HRESULT result = provider.TryToDevMode(ticket, DevMode.size(), input.As<DEVMODEW>(), output);
        return DevModeAnswer(SUCCEEDED(result), BytesOf(output));
    }
    DomDocument capabilities;
    // A statement of its own, because the order in which arguments are evaluated is not fixed:
    // within the call below, the pointer could be read before it is filled.
    const HRESULT result = provider->GetPrintCapabilities(ticket, capabilities.Receive());
    return DocumentAnswer(result, capabilities);
}

void Caller::ConfirmPreferences(std::size_t mediaChoice) const
{
    const GuardedBuffer input(AsBytes(StatedDevMode()));
    const GuardedBuffer output(sizeof(DriverDevMode));
    LONG result = 0;
    const auto application = [&] {
        result = DRIVER_ENTRY(module_, DrvDocumentProperties)(nullptr, printer_.Handle(), printer_.Name(),
                                                              output.As<DEVMODEW>(), input.As<DEVMODEW>(),
                                                              DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
    };
    Operate(application, [&](User& user) {
        const Window window = user.WaitForWindowWith(IDC_MAIN_TABS);
        const Window media = window.Item(IDC_BASIC_MEDIA_LIST);
        // An empty list would mean a division by zero, and a disabled one is left alone. Choice 7
        // among 5 entries takes entry 2.
        if (const std::size_t count = media.Entries().size(); count != 0 && media.IsEnabled())
            media.Select(static_cast<int>(mediaChoice % count));
        const Window tabs = window.Item(IDC_MAIN_TABS);
        for (int tab = 1; tab < std::ssize(tabs.Entries()); ++tab) {
            tabs.Select(tab);
            // The unit is changed only while its buttons are visible, by clicking the one that is
            // not checked.
            if (const Window inches = window.Item(IDC_OTHER_INCHES); inches.IsVisible())
                window.Item(inches.IsChecked() ? IDC_OTHER_MILLIMETRES : IDC_OTHER_INCHES).Click();
        }
        window.Item(IDOK).Click();
        // A window that outlasts OK may be waiting for a message box. It is answered with No where
        // that is offered, otherwise with OK, and the preferences must still end as confirmed.
        if (const auto warning = window.Exists() ? user.FindMessageBox() : std::nullopt)
            user.AnswerMessageBox(warning->FindItem(IDNO) ? IDNO : IDOK);
    });
    Expect(result == IDOK, "the preferences to be confirmed");
    // Called for its check alone, which throws if the device mode does not fit.
    DevModeAnswer(true, output.Bytes());
}

void Caller::ConfirmProperties() const
{
    // The printer's handle is the only input; DevMode and Ticket play no part.
    Operate(
        [&] {
            DRIVER_ENTRY(module_, PrinterProperties)
            (nullptr, printer_.Handle());
        },
        [](User& user) { user.WaitForWindow().Item(IDOK).Click(); });
}
