// As much of ATL's owners of COM pointers and strings as the driver uses. MinGW has no ATL.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <string_view>
#include <utility>

namespace ATL {

struct CAtlException {
    HRESULT m_hr;
};

[[noreturn]] inline void AtlThrow(HRESULT result)
{
    throw CAtlException{result};
}

template <class Interface>
class CComPtr {
public:
    CComPtr() = default;
    // Takes a reference of its own.
    CComPtr(Interface* object) : object_(object)
    {
        if (object_)
            object_->AddRef();
    }
    CComPtr(const CComPtr& other) : CComPtr(other.object_) {}
    CComPtr(CComPtr&& other) noexcept : object_(other.Detach()) {}
    ~CComPtr() { Release(); }

    CComPtr& operator=(CComPtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    operator Interface*() const { return object_; }
    Interface* operator->() const { return object_; }
    Interface& operator*() const { return *object_; }

    // For out parameters: lets go of what it held.
    Interface** Receive()
    {
        Release();
        return &object_;
    }
    void** ReceiveUntyped() { return reinterpret_cast<void**>(Receive()); }

    Interface* Detach() { return std::exchange(object_, nullptr); }

    void Release()
    {
        if (Interface* object = Detach())
            object->Release();
    }

private:
    Interface* object_ = nullptr;
};

class CComBSTR {
public:
    CComBSTR() = default;
    explicit CComBSTR(std::wstring_view text) : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
    {
        if (!text_)
            AtlThrow(E_OUTOFMEMORY);
    }
    CComBSTR(const CComBSTR&) = delete;
    CComBSTR& operator=(const CComBSTR&) = delete;
    ~CComBSTR() { SysFreeString(text_); }

    operator BSTR() const { return text_; }
    std::wstring_view View() const { return {text_, SysStringLen(text_)}; }

    // For an argument that is passed by value; the string stays this object's.
    VARIANT AsVariant() const
    {
        VARIANT value{};
        V_VT(&value) = VT_BSTR;
        V_BSTR(&value) = text_;
        return value;
    }

    // For out parameters: frees what it held.
    BSTR* Receive()
    {
        SysFreeString(Detach());
        return &text_;
    }

    BSTR Detach() { return std::exchange(text_, nullptr); }

private:
    BSTR text_ = nullptr;
};

} // namespace ATL

using ATL::CComBSTR;
using ATL::CComPtr;
