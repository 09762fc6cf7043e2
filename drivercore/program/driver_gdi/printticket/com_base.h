// The reference counting of the module's COM objects, each of which has one interface.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <atomic>

// The module must stay loaded while any of its objects lives.
inline constinit std::atomic<ULONG> liveComObjects = 0;

template <class Interface, const IID& kInterfaceId>
class CComBase : public Interface {
public:
    CComBase(const CComBase&) = delete;
    CComBase& operator=(const CComBase&) = delete;

    HRESULT WINAPI QueryInterface(REFIID interfaceId, void** object) final
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (interfaceId != IID_IUnknown && interfaceId != kInterfaceId)
            return E_NOINTERFACE;
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }

    ULONG WINAPI AddRef() final { return ++references_; }

    ULONG WINAPI Release() final
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    CComBase() { ++liveComObjects; }
    virtual ~CComBase() { --liveComObjects; }

private:
    std::atomic<ULONG> references_ = 1;
};
