// The module's two COM entries and the factory of its one class.
#include "printticket/class_id.h"
#include "printticket/provider.h"

#include <new>

namespace {

constinit std::atomic<ULONG> serverLocks = 0;

// The caller gets the only reference; when it asks for an interface that the object lacks, the object is gone again.
template <class Object>
HRESULT CreateObject(REFIID interfaceId, void** object) noexcept
{
    try {
        auto* created = new Object;
        const HRESULT result = created->QueryInterface(interfaceId, object);
        created->Release();
        return result;
    } catch (const CXDException& failure) {
        return failure.Result();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

class CPrintTicketProviderClassFactory final : public CComBase<IClassFactory, IID_IClassFactory> {
public:
    HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID interfaceId, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        return outer ? CLASS_E_NOAGGREGATION : CreateObject<CPrintTicketProvider>(interfaceId, object);
    }

    HRESULT WINAPI LockServer(BOOL lock) override
    {
        if (lock)
            ++serverLocks;
        else
            --serverLocks;
        return S_OK;
    }
};

} // namespace

STDAPI DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (classId != CLSID_PrintTicketProvider)
        return CLASS_E_CLASSNOTAVAILABLE;
    return CreateObject<CPrintTicketProviderClassFactory>(interfaceId, object);
}

STDAPI DllCanUnloadNow()
{
    return serverLocks == 0 && liveComObjects == 0 ? S_OK : S_FALSE;
}
