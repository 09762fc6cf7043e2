/*
 * Exercises the provider's interface as a caller would: binding to a printer, the four methods
 * that take a ticket, the sizes and origins of device modes, and what happens when a document
 * cannot create a node. Most tests go through a BoundPrinter, and some publish altered model data
 * through RawModel and make their own TicketProvider. For the failure tests, a replaced createNode
 * fails at the n-th call, and a loop raises n until a run ends without reaching it. That
 * replacement keeps its counter in static members, so one failure can be active at a time.
 */
#include "core/base/bytes.h"
#include "printticket/schema/keywords.h"
#include "tests/printticket/ticket_support.h"
#include "tests/support/guarded_buffer.h"
#include "tests/support/method_table.h"
#include "tests/support/raw_model.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>

namespace {

// The four methods that take a ticket.
std::vector<HRESULT> CallEveryMethod(const BoundPrinter& printer, const std::wstring& xml)
{
    // Parses anew for each call, because two of the methods write into the document they get and
    // would otherwise prepare it for the next one. An empty text stands for a document without a
    // root element.
    const auto parse = [&] { return xml.empty() ? CreateDocument() : ParseDocument(xml); };
    DriverDevMode input = printer.Defaults;
    DriverDevMode output;
    DomDocument capabilities;
    return {printer.Provider.TryToDevMode(parse(), sizeof input, &input.Public, output),
            printer.Provider->ConvertDevModeToPrintTicket(sizeof input, &input.Public, parse()),
            printer.Provider->ValidatePrintTicket(parse()),
            printer.Provider->GetPrintCapabilities(parse(), capabilities.Receive())};
}

// Walks one provider through its states: unbound, refused, bound, and bound again to another
// printer. Until a BindPrinter succeeds, the methods that need a printer answer E_POINTER.
TEST(Provider, SpeaksVersionOneAndNeedsAPrinter)
{
    const BoundPrinter printer(kDesktopModel);
    const auto provider = CreateUnboundProvider(printer.Module());
    INT* versions = nullptr;
    INT count = 0;
    ASSERT_EQ(provider->GetSupportedVersions(printer.Handle(), &versions, &count), S_OK);
    EXPECT_EQ(std::vector(versions, versions + count), std::vector{1});
    // The provider allocates the list of versions and the caller has to free it with the COM
    // allocator.
    CoTaskMemFree(versions);
    CComBSTR uri;
    ASSERT_EQ(provider->QueryDeviceNamespace(uri.Receive()), S_OK);
    EXPECT_TRUE(uri.View().ends_with(L"/kpx/printing/2006/11/printschemakeywords"));

    SHIMOPTS options = PTSHIM_DEFAULT;
    DWORD flags = 0;
    // Starts as something other than null, and count is still 1 from the versions, so the checks
    // below can see that a failing BindPrinter resets both.
    BSTR* namespaces = uri.Receive();
    EXPECT_EQ(provider->BindPrinter(nullptr, 1, &options, &flags, &count, &namespaces), E_HANDLE);
    EXPECT_EQ(provider->BindPrinter(printer.Handle(), 1, nullptr, &flags, &count, &namespaces), E_POINTER);
    EXPECT_EQ(provider->BindPrinter(printer.Handle(), 2, &options, &flags, &count, &namespaces), HRESULT(0x80040001));
    EXPECT_EQ(namespaces, nullptr);
    EXPECT_EQ(count, 0);
    // The three refused bindings must not have left the provider half bound.
    EXPECT_EQ(provider->ValidatePrintTicket(MakeTicket()), E_POINTER);

    ASSERT_EQ(provider->BindPrinter(printer.Handle(), 1, &options, &flags, &count, &namespaces), S_OK);
    EXPECT_EQ(options, 1);
    EXPECT_EQ(flags, 0xFFFFFFFF);
    EXPECT_EQ(provider->ValidatePrintTicket(nullptr), E_POINTER);
    EXPECT_EQ(provider->GetPrintCapabilities(nullptr, nullptr), E_POINTER);

    // A second binding replaces the first: the empty ticket is now filled with the tape model's
    // default medium.
    const TestPrinter other(kTapeModel, L"Label 2");
    ASSERT_EQ(provider->BindPrinter(other.Handle(), 1, &options, &flags, &count, &namespaces), S_OK);
    const DomDocument ticket = MakeTicket();
    EXPECT_EQ(provider->ValidatePrintTicket(ticket), S_PT_CONFLICT_RESOLVED);
    ExpectValues(ticket, {{"psk:PageMediaSize", "kqpsk:CustomMediaSize542"}});
}

// The documents come closer to a ticket one by one: no root, no namespace, a foreign namespace,
// the wrong element. The last has the right local name in the framework's namespace and is refused
// all the same, so these two alone do not make a ticket.
TEST(Provider, RefusesADocumentThatIsNoPrintTicket)
{
    const BoundPrinter printer(kDesktopModel);
    const std::wstring framework = kFrameworkUri;
    for (const std::wstring& xml :
         {std::wstring(), std::wstring(L"<PrintTicket/>"), std::wstring(L"<psf:PrintTicket xmlns:psf='urn:other'/>"),
          L"<psf:PrintCapabilities xmlns:psf='" + framework + L"'/>", L"<PrintTicket xmlns='" + framework + L"'/>"})
        EXPECT_EQ(CallEveryMethod(printer, xml), std::vector(4, E_FAIL)) << xml;
}

// Text from a ticket must reach neither a format string nor a query as anything but data. Once
// parsed, the second text contains a quotation mark and a bracket that would end a quoted XPath
// literal and select all elements. The last one is far longer than a fixed buffer would be likely
// to hold.
TEST(Provider, TakesQuotesAndFormatsInATicketAsPlainText)
{
    const BoundPrinter printer(kShippingModel);
    for (const std::string& text : {std::string("%s%n%ls%999999d"), std::string("&quot;] | //*[&quot;"),
                                    std::string("&apos;"), std::string(100000, 'x')}) {
        const DomDocument ticket =
            Ticket(Pick("psk:PageMediaSize", text, Scored("psk:MediaSizeHeight", Reference(text))) +
                   Pick("psk:DocumentCollate", "psk:" + text, Reference(text)) + Parameter(text, text) +
                   Parameter("psk:Bystander", "7") + Parameter("psk:JobCopiesAllDocuments", text));
        // The unknown names are no errors: the conversions succeed, and validation replaces them
        // and says so with S_PT_CONFLICT_RESOLVED.
        EXPECT_EQ(CallEveryMethod(printer, Serialize(*ticket)),
                  (std::vector<HRESULT>{S_OK, S_OK, S_PT_CONFLICT_RESOLVED, S_OK}));
        // Writing a device mode into an existing ticket keeps a parameter that the provider does
        // not know.
        ExpectValues(printer.Provider.ToTicket(printer.Defaults, ticket), {{"psk:Bystander", "7"}});
    }
}

// Only the public bytes that lie within both the input's size and its stated dmSize count; the
// rest comes from the stored device mode. dmCopies takes bytes 86 and 87, so 88 bytes bring the
// caller's 5 and 86 leave the stored 2, whichever of the two sizes is the short one. With 69 bytes
// dmSize itself is cut in half, yet the device name before it is still taken.
TEST(Provider, LaysAForeignDeviceModeOverThePrintersDefault)
{
    const BoundPrinter printer(kDesktopModel);
    DriverDevMode stored = printer.Defaults;
    stored.Private.Brightness = 7;
    stored.Public.dmCopies = 2;
    printer.Store(stored);

    DriverDevMode foreign{};
    foreign.Public.dmDeviceName[0] = L'F';
    foreign.Public.dmSize = 220;
    foreign.Public.dmCopies = 5;
    const struct {
        ULONG InputSize;
        WORD StatedSize;
        int Copies;
    } cases[] = {
        {560, 220, 5}, {220, 220, 5}, {156, 156, 5}, {88, 220, 5},
        {86, 220, 2},  {220, 86, 2},  {69, 220, 2},  {0, 220, 2},
    };
    for (const auto& [inputSize, statedSize, copies] : cases) {
        SCOPED_TRACE(inputSize);
        foreign.Public.dmSize = statedSize;
        // The input has just inputSize bytes although dmSize may state more, so dmSize alone must
        // not decide how far to read.
        const GuardedBuffer input(BytesOf(foreign).first(inputSize));
        DriverDevMode output;
        ASSERT_EQ(printer.Provider.TryToDevMode(MakeTicket(), inputSize, input.As<DEVMODEW>(), output), S_OK);
        EXPECT_EQ(output.Public.dmCopies, copies);
        EXPECT_EQ(output.Public.dmDeviceName[0] == L'F', inputSize != 0);
        // Sizes and version are the driver's own and not the caller's, whose version and extra
        // size are zero here.
        EXPECT_EQ(output.Public.dmSize, 220);
        EXPECT_EQ(output.Public.dmDriverExtra, 340);
        EXPECT_EQ(output.Public.dmDriverVersion, 0x0500);
        // The first row does bring 560 bytes, with a private brightness of 0, but the private part
        // of a foreign device mode is not used.
        EXPECT_EQ(output.Private.Brightness, 7);
    }
}

TEST(Provider, ReadsTheStoredLengthsAtTheStoredResolutionUnderAPublicPart)
{
    // Stored at 300 dpi: a reel of 25 m is 295275 dots (24999950 microns), a feed of 10 mm 118.
    const struct {
        const wchar_t* Model;
        const char* Name;
        const char* Microns;
        bool ThroughDevMode;
        // At each of the caller's resolutions, the quality of its ticket and the resolution that the converted device
        // mode has: the caller's where the model has a quality for it. With it the reel, the feed and the default
        // medium's length, 200 mm on the reel model and 100 mm on the desktop one.
        struct {
            const char* Quality;
            short Dpi;
            std::uint32_t Reel;
            int Feed;
            std::uint32_t Length;
        } Converted[4];
    } cases[] = {
        {kReelModel,
         "kqpsk:JobRollReelLength",
         "24999950",
         true,
         {{"psk:Normal", 300, 295275, 118, 2362},
          {"psk:Normal", 300, 295275, 118, 2362},
          {"psk:Normal", 300, 295275, 118, 2362},
          {"psk:Normal", 300, 295275, 118, 2362}}},
        {kDesktopModel,
         "kqpsk:PageMediaSizeMediaSizeHeightOffset",
         "10000",
         false,
         {{"psk:Draft", 300, 295275, 118, 1181},
          {"psk:Draft", 300, 295275, 118, 1181},
          {"psk:Draft", 300, 295275, 118, 1181},
          {"psk:High", 600, 590550, 236, 2362}}},
    };
    const short callerDpis[] = {0, 150, 300, 600};
    for (const auto& row : cases) {
        const BoundPrinter printer(row.Model);
        DriverDevMode stored = printer.Defaults;
        // The dots stored below mean 25 m and 10 mm only at this resolution.
        ASSERT_EQ(stored.Public.dmYResolution, 300);
        stored.Private.TapeLength = 295275;
        stored.Private.Feed = 118;
        printer.Store(stored);
        for (std::size_t index = 0; index < std::size(callerDpis); ++index) {
            const short dpi = callerDpis[index];
            const auto& [quality, outputDpi, reel, feed, length] = row.Converted[index];
            SCOPED_TRACE(testing::Message() << row.Name << ' ' << dpi);
            DEVMODEW caller = printer.Defaults.Public;
            caller.dmYResolution = dpi;
            const GuardedBuffer input(BytesOf(caller));
            const DomDocument ticket = MakeTicket();
            ASSERT_EQ(printer.Provider->ConvertDevModeToPrintTicket(sizeof caller, input.As<DEVMODEW>(), ticket), S_OK);
            // The ticket states the same length for each of the caller's resolutions, since the
            // stored dots are not the caller's to reinterpret. 118 dots are about 9991 microns but
            // are written as 10000, which counts back to 118.
            ExpectValues(ticket, {{row.Name, row.Microns}, {"psk:PageOutputQuality", quality}});

            // An empty ticket converted onto the caller's device mode keeps the stored lengths, counted at the
            // resolution that it ends with, and so does the job header.
            DriverDevMode output;
            ASSERT_EQ(printer.Provider.TryToDevMode(MakeTicket(), sizeof caller, input.As<DEVMODEW>(), output), S_OK);
            const PrivateDevMode& settings = output.Private;
            const JobHeader& header = settings.JobHeader;
            // On the desktop model 600 dpi doubles all three: 295275 becomes 590550, 118 becomes
            // 236 and 1181 becomes 2362. A resolution of 0 or 150 matches no quality, and the
            // result stays at 300.
            EXPECT_EQ(std::tuple(output.Public.dmYResolution, +settings.TapeLength, +settings.Feed, +settings.Length),
                      std::tuple(outputDpi, reel, feed, length));
            EXPECT_EQ(std::tuple(+header.Tape.JobTapeLength, +header.JobFeed, +header.JobLength),
                      std::tuple(reel, feed, length))
                << "the job header";
            if (row.ThroughDevMode)
                ExpectValues(printer.Provider.ToTicket(output), {{row.Name, row.Microns}});
        }
    }
}

// An application may overwrite the public resolution, even with 0 or a negative number, without
// touching the private lengths. These must therefore be read at the resolution they were counted
// at, not at the one the public part now names.
TEST(Provider, ReadsItsOwnDeviceModesLengthsAtTheResolutionThatWroteThem)
{
    const short applicationDpis[] = {0, 1, 72, 203, 300, 600, -4};
    {
        // Written at 300 dpi: a reel of 25 m (295275 dots, which come back from 24999950 µm), a feed of 10 mm and the
        // label of 200 mm.
        const BoundPrinter printer(kReelModel);
        DriverDevMode own = printer.Defaults;
        own.Private.TapeLength = 295275;
        own.Private.Feed = 118;
        for (const short dpi : applicationDpis) {
            SCOPED_TRACE(dpi);
            own.Public.dmYResolution = dpi;
            ExpectValues(printer.Provider.ToTicket(own), {{"kqpsk:JobRollReelLength", "24999950"},
                                                          {"kqpsk:PageMediaSizeMediaSizeHeightOffset", "10000"}});
            const DriverDevMode converted = printer.Provider.ToDevMode(MakeTicket(), own);
            const PrivateDevMode& settings = converted.Private;
            EXPECT_EQ(std::tuple(converted.Public.dmYResolution, +settings.TapeLength, +settings.Feed,
                                 +settings.JobHeader.Tape.JobTapeLength),
                      std::tuple(300, 295275U, 118, 295275U));
        }
    }
    // Written in High quality at 600 dpi: the label of 100 mm and a feed of 10 mm.
    const BoundPrinter printer(kDesktopModel);
    DriverDevMode own = printer.Defaults;
    // This model's 100 mm label is 1181 dots at 300 dpi, so 2362 belongs to 600. Read at 300 dpi,
    // the feed of 236 dots would come out as 20 mm instead of 10 mm.
    own.Private.Length = 2362;
    own.Private.Feed = 236;
    for (const short dpi : applicationDpis) {
        own.Public.dmYResolution = dpi;
        ExpectValues(printer.Provider.ToTicket(own), {{"kqpsk:PageMediaSizeMediaSizeHeightOffset", "10000"}});
    }
}

// Stated sizes larger than the structure are accepted but cut to 220 and 340 in the output,
// because a caller would use them to find the end of the buffer. One byte too few in either is
// refused, and the output then shows the short sizes, 559 in sum.
TEST(Provider, NeverHandsOutSizesBeyondTheDeviceMode)
{
    const BoundPrinter printer(kDesktopModel);
    const struct {
        WORD Size, Extra;
        HRESULT Result;
        int SizesOut;
    } cases[] = {
        {220, 60000, S_OK, 560}, {4000, 340, S_OK, 560}, {219, 340, E_INVALIDARG, 559}, {220, 339, E_INVALIDARG, 559}};
    for (const auto& [size, extra, result, sizesOut] : cases) {
        DriverDevMode input = printer.Defaults;
        input.Public.dmSize = size;
        input.Public.dmDriverExtra = extra;
        DriverDevMode output;
        EXPECT_EQ(printer.Provider.TryToDevMode(MakeTicket(), sizeof input, &input.Public, output), result);
        EXPECT_EQ(output.Public.dmSize + output.Public.dmDriverExtra, sizesOut);
        EXPECT_EQ(printer.Provider->ConvertDevModeToPrintTicket(sizeof input, &input.Public, MakeTicket()), result);
    }
}

// The device mode's sizes are checked before the ticket is. Both documents are no tickets, yet
// only the row with complete sizes gets as far as E_FAIL.
TEST(Provider, RefusesAShortDeviceModeWhateverTheTicketHolds)
{
    const BoundPrinter printer(kDesktopModel);
    const struct {
        WORD Size, Extra;
        HRESULT Result;
    } cases[] = {{219, 340, E_INVALIDARG}, {220, 0, E_INVALIDARG}, {220, 340, E_FAIL}};
    for (const auto& [size, extra, result] : cases) {
        DriverDevMode input = printer.Defaults;
        input.Public.dmSize = size;
        input.Public.dmDriverExtra = extra;
        for (const DomDocument& notATicket : {CreateDocument(), ParseDocument(L"<PrintTicket/>")}) {
            DriverDevMode output;
            EXPECT_EQ(printer.Provider.TryToDevMode(notATicket, sizeof input, &input.Public, output), result)
                << size << ' ' << extra;
        }
    }
}

// The model's default and the device mode both name paper 9, so no medium is found. E_POINTER
// instead of E_FAIL shows that this is noticed before the unusable ticket is.
TEST(Provider, FindsTheMediumMissingBeforeLookingAtTheTicket)
{
    const BoundPrinter printer(kDesktopModel);
    RawModel model(printer);
    model.Block.DefaultPaperId = 9;
    model.Publish();
    const TicketProvider provider(printer.Module(), printer.Handle());
    DriverDevMode input = printer.Defaults;
    input.Public.dmPaperSize = 9;
    DriverDevMode output;
    EXPECT_EQ(provider.TryToDevMode(ParseDocument(L"<PrintTicket/>"), sizeof input, &input.Public, output), E_POINTER);
}

TEST(Provider, WritesTheJobHeaderFromTheMediaThatTheConversionRead)
{
    const BoundPrinter printer(kDesktopModel);
    RawModel model(printer);
    // Made before the limit is set, so that whatever it asks of the module while it is being set
    // up does not use up the one list.
    const TicketProvider provider(printer.Module(), printer.Handle());
    // From here on the companion module answers one list of media, and no more.
    model.ListsLeft = 1;
    model.Publish();

    DriverDevMode input = printer.Defaults;
    DriverDevMode output;
    ASSERT_EQ(provider.TryToDevMode(Ticket(Medium(504, "89000")), sizeof input, &input.Public, output), S_OK);
    const PrivateDevMode& settings = output.Private;
    EXPECT_EQ(std::tuple(output.Public.dmPaperSize, +settings.MediaIndex, +settings.Length), std::tuple(504, 3, 1051));
    // The header has to agree with the settings, which it can only do by using the list already
    // read. 89 mm are 1051 dots at 300 dpi.
    EXPECT_EQ(std::tuple(+settings.JobHeader.JobPaperId, +settings.JobHeader.JobLength), std::tuple(504, 1051));
}

// Counts down the calls of createNode and fails the n-th.
class NodeFailure {
public:
    // Counted from zero in the interface's method table: 3 methods of IUnknown, 4 of IDispatch, 36
    // of IXMLDOMNode and 13 of IXMLDOMDocument come before createNode.
    static constexpr std::size_t kCreateNodeSlot = 56;
    using CreateNodeMethod = HRESULT(WINAPI*)(IXMLDOMDocument2*, VARIANT, BSTR, BSTR, IXMLDOMNode**);

    // True once the chosen call has been made. If the code under test created fewer nodes than
    // that, the counter is still positive, which tells the loops to stop. Being static, it does
    // not need the object.
    static bool HasFailed() { return callsLeft <= 0; }

protected:
    explicit NodeFailure(int failingCall) { callsLeft = failingCall; }

    static HRESULT WINAPI CreateNode(IXMLDOMDocument2* self, VARIANT type, BSTR name, BSTR uri, IXMLDOMNode** node)
    {
        // Only the call that brings the counter to 0 fails. With a start of 2 the first call
        // passes, the second fails and later ones pass again, so what the code does after a single
        // failure can be seen.
        return --callsLeft == 0 ? E_OUTOFMEMORY : createNode(self, type, name, uri, node);
    }

    // The method that was replaced. It is static because an entry of a COM method table is a plain
    // function and receives the document, not this object.
    static inline CreateNodeMethod createNode;

private:
    static inline int callsLeft;
};

// Gives one document a table of methods in which the n-th createNode fails.
class FailingDocument : public NodeFailure {
public:
    FailingDocument(IXMLDOMDocument2* document, int failingCall)
        : NodeFailure(failingCall), methods_(document, kXmlDocumentMethodCount)
    {
        // The base class has set the counter by now, so the replacement counts from the first
        // call.
        createNode = methods_.Replace(kCreateNodeSlot, &CreateNode);
    }

private:
    OwnMethodTable methods_;
};

// Changes the table that all documents share, which reaches the documents that the provider makes itself.
class FailingDocuments : public NodeFailure {
public:
    explicit FailingDocuments(int failingCall) : NodeFailure(failingCall)
    {
        const DomDocument sample = CreateDocument();
        // A COM object starts with a pointer to its method table. Documents of one class share
        // that table, so the sample serves only to find it and need not live on.
        slot_ = *reinterpret_cast<void***>(static_cast<IXMLDOMDocument2*>(sample)) + kCreateNodeSlot;
        // The table lies in memory that is normally read-only, and writing the slot without this
        // would crash.
        Require(VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &protection_), "unprotect the method table");
        createNode = reinterpret_cast<CreateNodeMethod>(std::exchange(*slot_, reinterpret_cast<void*>(&CreateNode)));
    }
    // Puts the method back while the memory is still writable and restores the protection
    // afterwards. Without this, documents in later tests would go on calling the replacement.
    ~FailingDocuments()
    {
        *slot_ = reinterpret_cast<void*>(createNode);
        // VirtualProtect fails without a place for the previous protection, so the field, already
        // read as an argument, takes it.
        VirtualProtect(slot_, sizeof *slot_, protection_, &protection_);
    }

private:
    void** slot_;
    DWORD protection_ = 0;
};

TEST(Provider, AnswersEveryFailureToWriteIntoATicket)
{
    for (const wchar_t* model : {kShippingModel, kReelModel}) {
        BoundPrinter printer(model);
        int call = 1;
        // Fails node 1, then node 2 and so on, with a new ticket each time, until a conversion
        // finishes before the chosen call is reached.
        for (;; ++call) {
            const DomDocument ticket = MakeTicket();
            // Declared after the ticket and so destroyed before it, while the document still
            // exists.
            const FailingDocument failing(ticket, call);
            const HRESULT result = printer.Provider->ConvertDevModeToPrintTicket(560, &printer.Defaults.Public, ticket);
            if (!FailingDocument::HasFailed())
                break;
            EXPECT_EQ(result, E_OUTOFMEMORY) << model << ", node " << call;
        }
        // Shows that the replacement was really called; otherwise the loop would end at once and
        // the test would pass without checking a thing.
        EXPECT_GT(call, 50);
    }
}

// Writes the capabilities once for each node that they create, with that node failing. Returns the number of nodes.
int WriteWithEachNodeFailing(const BoundPrinter& printer, IXMLDOMDocument2* ticket,
                             const std::function<void(int call, HRESULT result, IXMLDOMDocument2* capabilities)>& check)
{
    int call = 1;
    for (;; ++call) {
        DomDocument capabilities;
        HRESULT result = S_OK;
        {
            // Lives in a block of its own, so the shared table is restored before check works on
            // documents.
            const FailingDocuments failing(call);
            result = printer.Provider->GetPrintCapabilities(ticket, capabilities.Receive());
            if (!NodeFailure::HasFailed())
                break;
        }
        check(call, result, capabilities);
    }
    // The last call met no failure and is no node: leaving the loop at 101 means 100 nodes.
    return call - 1;
}

// The blank-separated words of a text.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream all(text);
    return {std::istream_iterator<std::string>(all), std::istream_iterator<std::string>()};
}

TEST(Provider, WritesEachCapabilityOfCopiesHalftoneAndReelEvenWhenTheOneBeforeFailed)
{
    // What a single failure may take from these features is the one being written.
    const std::set<std::string> independent{
        "DocumentCollate",  "JobPageOrder",     "JobCopiesAllDocuments", "DocumentHalftone", "DocumentBrightness",
        "DocumentContrast", "JobColorantColor", "JobMediaColor",         "JobMediaType",     "JobRollReelLength"};
    const auto namesIn = [&](IXMLDOMDocument2* capabilities) {
        std::set<std::string> names;
        for (const std::string& name : Words(Select(capabilities, "/*/*/@name"))) {
            // Drops the prefix, so psk:DocumentCollate counts as DocumentCollate. For a name
            // without a colon, npos + 1 wraps to 0 and the whole name is kept.
            if (const std::string local = name.substr(name.find(':') + 1); independent.contains(local))
                names.insert(local);
        }
        return names;
    };
    const BoundPrinter printer(kReelModel);
    const DomDocument ticket = printer.Provider.ToTicket(printer.Defaults);
    const std::set<std::string> whole = namesIn(printer.Provider.Capabilities(ticket));
    // All ten names must be there without a failure, or the comparison of counts below would prove
    // less than it seems to.
    ASSERT_EQ(whole, independent);

    const int nodes =
        WriteWithEachNodeFailing(printer, ticket, [&](int call, HRESULT result, IXMLDOMDocument2* capabilities) {
            // The call as a whole may fail for some nodes, and then there is nothing to compare.
            // Where it succeeds, at least nine of the ten names must be left.
            if (SUCCEEDED(result)) {
                EXPECT_GE(namesIn(capabilities).size() + 1, whole.size()) << "node " << call;
            }
        });
    EXPECT_GT(nodes, 100);
}

TEST(Provider, LeavesOutOnlyTheMediumThatCannotBeOffered)
{
    // Every feature and parameter of the document, and the options of the two lists of media.
    const auto namesIn = [](IXMLDOMDocument2* capabilities) {
        const std::vector<std::string> features = Words(Select(capabilities, "/*/*/@name"));
        std::set<std::string> names(features.begin(), features.end());
        for (const std::string feature : {"psk:PageMediaSize", "kqpsk:PageOutputMediaSize"}) {
            // An option is stored with its feature in front, as in "psk:PageMediaSize
            // kqpsk:CustomMediaSize521". The blank keeps the same medium in the two lists apart
            // and later tells options from features.
            for (const std::string& option :
                 Words(Select(capabilities, "/*/psf:Feature[@name='" + feature + "']/psf:Option/@name")))
                names.insert(feature + " " + option);
        }
        return names;
    };
    const BoundPrinter printer(kShippingModel);
    const DomDocument ticket = printer.Provider.ToTicket(printer.Defaults);
    const std::set<std::string> whole = namesIn(printer.Provider.Capabilities(ticket));
    ASSERT_TRUE(whole.contains("psk:PageMediaSize kqpsk:CustomMediaSize521"));
    ASSERT_TRUE(whole.contains("kqpsk:PageOutputMediaSize kqpsk:CustomMediaSize526"));

    std::set<std::string> lostAlone;
    WriteWithEachNodeFailing(printer, ticket, [&](int call, HRESULT result, IXMLDOMDocument2* capabilities) {
        // A failed assertion leaves only this lambda; the loop goes on with the next node.
        ASSERT_EQ(result, S_OK) << "node " << call;
        std::set<std::string> missing;
        std::ranges::set_difference(whole, namesIn(capabilities), std::inserter(missing, missing.end()));
        // Some nodes cost nothing or more than one name. What counts is that for each option there
        // is a node whose failure removes that option and nothing else.
        if (missing.size() == 1)
            lostAlone.insert(*missing.begin());
    });
    // Whichever option fails, the others, the rest of its group and everything after it are still offered.
    for (const std::string& name : whole) {
        if (name.find(' ') != std::string::npos) {
            EXPECT_TRUE(lostAlone.contains(name)) << name;
        }
    }
}

// The printer stays bound throughout, so the formats must be read again for each conversion and
// not kept from the first. Paper 317 is unknown at first and comes out as 501; once the file
// defines it, the same ticket selects it with its own width and name.
TEST(Provider, SeesAChangedLabelFormatFileInTheNextCall)
{
    const BoundPrinter printer(kDesktopModel);
    EXPECT_EQ(printer.Convert(Medium(317, "45000")).Public.dmPaperSize, 501);
    printer.SetLabelFormats({MakeLabelFormat("Jam jar", 502, 4500)});
    const DriverDevMode converted = printer.Convert(Medium(317, "45000"));
    EXPECT_EQ(converted.Public.dmPaperSize, 317);
    EXPECT_EQ(converted.Public.dmPaperWidth, 400);
    EXPECT_STREQ(converted.Public.dmFormName, L"Jam jar");
}

} // namespace
