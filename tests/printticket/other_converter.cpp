/*
 * Wraps the platform's ticket provider so that tests can turn a device mode into a ticket document
 * and back. The constructor opens the provider by printer name and the destructor closes it. Both
 * conversions pass the ticket as XML through a memory stream that is rewound between writing and
 * reading.
 */
#include "tests/printticket/other_converter.h"

namespace {

struct Stream {
    Stream() { RequireSuccess(CreateStreamOnHGlobal(nullptr, TRUE, Object.Receive()), "create a stream"); }

    // The variant borrows the stream without adding a reference, so it must not be cleared or
    // outlive this object.
    VARIANT Rewound() const
    {
        Object->Seek({}, STREAM_SEEK_SET, nullptr);
        VARIANT argument{};
        V_VT(&argument) = VT_UNKNOWN;
        V_UNKNOWN(&argument) = Object;
        return argument;
    }

    CComPtr<IStream> Object;
};

} // namespace

OtherConverter::OtherConverter(const TestPrinter& printer)
{
    RequireSuccess(PTOpenProvider(printer.Name(), 1, &provider_), "open the converter");
}

OtherConverter::~OtherConverter()
{
    PTCloseProvider(provider_);
}

DomDocument OtherConverter::ToTicket(DEVMODEW devMode) const
{
    const Stream stream;
    RequireSuccess(PTConvertDevModeToPrintTicket(provider_, sizeof devMode, &devMode, kPTJobScope, stream.Object),
                   "make a ticket");
    const DomDocument ticket = CreateDocument();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    ticket->load(stream.Rewound(), &loaded);
    EXPECT_TRUE(loaded);
    return ticket;
}

DEVMODEW OtherConverter::ToDevMode(IXMLDOMDocument2& ticket) const
{
    for (const DomNode& property : SelectNodes(ticket, L"/*/*[local-name() = 'Property']"))
        RemoveNode(*property);
    const Stream stream;
    RequireSuccess(ticket.save(stream.Rewound()), "save a ticket");
    // Saving left the position at the end, where the converter would find nothing to read.
    stream.Rewound();
    ULONG size = 0;
    DEVMODEW* converted = nullptr;
    RequireSuccess(PTConvertPrintTicketToDevMode(provider_, stream.Object, kUserDefaultDevmode, kPTJobScope, &size,
                                                 &converted, nullptr),
                   "read a ticket");
    // Copies the public part before the converter's memory is released; private bytes behind it
    // are dropped.
    const DEVMODEW devMode = *converted;
    PTReleaseMemory(converted);
    return devMode;
}
