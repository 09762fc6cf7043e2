#include "printticket/provider.h"

#include "core/base/guard.h"
#include "core/devmode/merge.h"
#include "core/setup/driver_files.h"
#include "printticket/crop_print_fixup.h"
#include "printticket/dev_mode_intake.h"
#include "printticket/schema/blank_documents.h"

#include <new>

namespace {

constexpr INT kSchemaVersion = 1;
constexpr DWORD kAllDevModeFields = 0xFFFFFFFF;

std::span<const std::byte> InputBytes(const DEVMODEW* input, ULONG size)
{
    return {reinterpret_cast<const std::byte*>(input), size};
}

// A copy that the caller frees with CoTaskMemFree, or null.
template <class T>
T* CopyForCaller(const T& value)
{
    void* block = CoTaskMemAlloc(sizeof value);
    return block ? new (block) T(value) : nullptr;
}

// The provider's own taking in of a ticket, which fails with E_FAIL whatever went wrong.
ProviderCall TakeInTicket(const ModelCapabilities& model, DeclareNamespaces declare, IXMLDOMDocument2& ticket)
{
    return FailingAs(E_FAIL, [&] {
        ProviderCall call(model, declare, ticket);
        call.Ticket();
        return call;
    });
}

} // namespace

CPrintTicketProvider::Binding::Binding(HANDLE printer)
    : Printer(printer), ResourceModule(LoadContextResourceModule(Printer)), Paths(Printer),
      Info(Printer, MakeLanguageService(Paths)), Model(Paths, Info)
{
    Model.Build();
}

CPrintTicketProvider::CPrintTicketProvider()
{
    try {
        handlers_ = MakeFeatureHandlers();
    } catch (const std::exception&) {
        throw CXDException(E_FAIL);
    }
}

template <class Body>
HRESULT CPrintTicketProvider::WhileBound(Body&& body) noexcept
{
    if (!binding_ || !binding_->Model.AllMedia())
        return E_POINTER;
    // The printer may have been changed since the last call.
    binding_->Printer.Forget();
    return Guarded(E_FAIL, [&] { return Attempt(body); });
}

HRESULT CPrintTicketProvider::GetSupportedVersions(HANDLE, INT** versions, INT* count)
{
    if (!versions || !count)
        return E_POINTER;
    *versions = CopyForCaller(kSchemaVersion);
    *count = *versions ? 1 : 0;
    return *versions ? S_OK : E_OUTOFMEMORY;
}

HRESULT CPrintTicketProvider::BindPrinter(HANDLE printer, INT version, SHIMOPTS* options, DWORD* devModeFlags,
                                          INT* namespaceCount, BSTR** namespaces)
{
    if (!options || !namespaceCount || !namespaces || !devModeFlags)
        return E_POINTER;
    if (!printer)
        return E_HANDLE;
    *namespaces = nullptr;
    *namespaceCount = 0;
    if (version != kSchemaVersion)
        return E_VERSION_NOT_SUPPORTED;

    *options = PTSHIM_NOSNAPSHOT;
    *devModeFlags = kAllDevModeFields;
    try {
        binding_.emplace(printer);
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_VERSION_NOT_SUPPORTED;
    } catch (...) {
        return E_FAIL;
    }
}

HRESULT CPrintTicketProvider::QueryDeviceNamespace(BSTR* uri)
{
    if (!uri)
        return E_POINTER;
    *uri = SysAllocString(kPrivateUri);
    return *uri ? S_OK : E_OUTOFMEMORY;
}

HRESULT CPrintTicketProvider::ConvertPrintTicketToDevMode(IXMLDOMDocument2* ticket, ULONG inputSize, DEVMODEW* input,
                                                          ULONG* outputSize, DEVMODEW** output)
{
    if (!ticket || !input || !outputSize || !output)
        return E_POINTER;
    *outputSize = 0;
    *output = nullptr;
    return WhileBound([&] {
        const AcceptedDevMode accepted = AcceptDevMode(InputBytes(input, inputSize), binding_->Printer, binding_->Info);
        DriverDevMode* devMode = CopyForCaller(accepted.DevMode);
        if (!devMode)
            return E_OUTOFMEMORY;
        // The device mode is the caller's from here on, also when a handler fails.
        *outputSize = sizeof *devMode;
        *output = &devMode->Public;
        devMode->Public.dmDriverVersion = kDriverVersion;

        // Taken in by the first handler that reads it, once for all, and a failure is answered as that handler's.
        ProviderCall call(binding_->Model, DeclareNamespaces::No, *ticket);
        call.SetDotsYResolution(accepted.DotsYResolution);
        for (const UniqueHandler& handler : handlers_)
            Check(handler->PrintTicketToDevMode(call, *devMode));
        Settle(call, accepted.DevMode, *devMode);
        return S_OK;
    });
}

HRESULT CPrintTicketProvider::ConvertDevModeToPrintTicket(ULONG inputSize, DEVMODEW* input, IXMLDOMDocument2* ticket)
{
    if (!input || !ticket)
        return E_POINTER;
    return WhileBound([&] {
        const AcceptedDevMode devMode = AcceptDevMode(InputBytes(input, inputSize), binding_->Printer, binding_->Info);
        ProviderCall call = TakeInTicket(binding_->Model, DeclareNamespaces::Yes, *ticket);
        WriteTicket(call, devMode);
        return S_OK;
    });
}

HRESULT CPrintTicketProvider::GetPrintCapabilities(IXMLDOMDocument2* ticket, IXMLDOMDocument2** capabilities)
{
    if (!capabilities)
        return E_POINTER;
    *capabilities = nullptr;
    return WhileBound([&] {
        ProviderCall call =
            ticket ? TakeInTicket(binding_->Model, DeclareNamespaces::No, *ticket) : CreateDefaultPrintTicket();
        *capabilities = WriteCapabilities(call).Detach();
        return S_OK;
    });
}

HRESULT CPrintTicketProvider::ValidatePrintTicket(IXMLDOMDocument2* ticket)
{
    if (!ticket)
        return E_POINTER;
    return WhileBound([&]() -> HRESULT {
        ProviderCall call = TakeInTicket(binding_->Model, DeclareNamespaces::Yes, *ticket);
        bool resolved = false;
        for (const UniqueHandler& handler : handlers_)
            resolved |= Check(handler->ValidatePrintTicket(call)) == S_PT_CONFLICT_RESOLVED;
        resolved |= Check(CCropPrintFixup::Apply(call)) == S_PT_CONFLICT_RESOLVED;
        return resolved ? S_PT_CONFLICT_RESOLVED : S_PT_NO_CONFLICT;
    });
}

// The printing side reads the job header, often before any merge, so a converted device mode is settled as a merge
// would settle it. The media are those that the handlers converted with, so that the header cannot tell of another.
void CPrintTicketProvider::Settle(ProviderCall& call, const DriverDevMode& before, DriverDevMode& converted) const
{
    const Binding& binding = *binding_;
    const MediaList& media = call.AllMedia();
    // Without records no handler could have converted the medium.
    const std::optional<ModelContext> model = MakeModelContext(binding.Info.Block(), media.Records());
    if (!model)
        return;
    SettleConvertedDevMode(converted, before,
                           {binding.Printer, *model, media.LabelFormats(), binding.Info.DefaultPaperId()});
}

void CPrintTicketProvider::WriteTicket(ProviderCall& call, const AcceptedDevMode& devMode) const
{
    call.SetDotsYResolution(devMode.DotsYResolution);
    for (const UniqueHandler& handler : handlers_)
        Check(handler->DevModeToPrintTicket(call, devMode.DevMode));
    Check(CCropPrintFixup::Apply(call));
}

// The ticket comes with the call that wrote it, so that the capabilities need not load the media again.
ProviderCall CPrintTicketProvider::CreateDefaultPrintTicket() const
{
    const AcceptedDevMode devMode = [&] {
        try {
            return ReadStoredDevMode(binding_->Printer, binding_->Info);
        } catch (const std::bad_alloc&) {
            throw CXDException(E_OUTOFMEMORY);
        }
    }();
    // The ticket is written, and fails, as in a conversion that the spooler asks for.
    ProviderCall call = TakeInTicket(binding_->Model, DeclareNamespaces::No, *CreateEmptyPrintTicket());
    WriteTicket(call, devMode);
    return call;
}

DomDocument CPrintTicketProvider::WriteCapabilities(ProviderCall& call) const
{
    CComPtr<IStream> text;
    {
        const DomDocument working = CreateEmptyPrintCapabilities();
        CPrintSchemaDocument capabilities(*working, binding_->ResourceModule.get());
        for (const UniqueHandler& handler : handlers_)
            handler->WriteCapabilities(call, capabilities);
        text = SaveIntoStream(*working);
    }

    // The caller gets a document as the parser makes it, without the selection settings of the working one. The
    // working one is gone by then, so that a large model's capabilities are held only twice at a time.
    DomDocument result = CreateDocument();
    LoadFromStream(*result, *text);
    return result;
}
