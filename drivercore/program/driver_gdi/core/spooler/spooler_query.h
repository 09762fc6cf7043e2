// The spooler's size-then-data queries.
#pragma once

#include "core/base/handles.h"

#include <string>
#include <vector>

// An answer of the spooler: a structure followed by what it points to. Empty when the query failed.
template <class Info>
class SpoolerInfo {
public:
    SpoolerInfo() = default;
    SpoolerInfo(SpoolerInfo&&) noexcept = default;
    SpoolerInfo& operator=(SpoolerInfo&&) noexcept = default;

    // query(buffer, size, needed) is one of the spooler's functions.
    template <class Query>
    static SpoolerInfo Ask(Query query)
    {
        SpoolerInfo answer;
        DWORD needed = 0;
        if (query(nullptr, 0, &needed))
            return answer;
        if (GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
            answer.buffer_.resize(needed);
            if (query(answer.buffer_.data(), needed, &needed))
                return answer;
        }
        answer.error_ = GetLastError();
        answer.buffer_.clear();
        return answer;
    }

    explicit operator bool() const { return buffer_.size() >= sizeof(Info); }
    const Info* Get() const { return reinterpret_cast<const Info*>(buffer_.data()); }
    const Info* operator->() const { return Get(); }
    std::size_t ByteCount() const { return buffer_.size(); }

    // ERROR_SUCCESS also for a level that the spooler answered without data.
    DWORD Error() const { return error_; }

private:
    std::vector<BYTE> buffer_;
    DWORD error_ = ERROR_SUCCESS;
};

template <class Info>
SpoolerInfo<Info> GetPrinterAlloc(HANDLE printer, DWORD level)
{
    return SpoolerInfo<Info>::Ask(
        [=](BYTE* buffer, DWORD size, DWORD* needed) { return GetPrinterW(printer, level, buffer, size, needed); });
}

template <class Info>
SpoolerInfo<Info> GetPrinterDriverAlloc(HANDLE printer, DWORD level)
{
    return SpoolerInfo<Info>::Ask([=](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetPrinterDriverW(printer, nullptr, level, buffer, size, needed);
    });
}

struct FormsList {
    SpoolerInfo<FORM_INFO_1W> Forms;
    DWORD Count = 0;

    const FORM_INFO_1W* begin() const { return Forms.Get(); }
    const FORM_INFO_1W* end() const { return begin() + Count; }
};

// The list is empty when the query fails.
FormsList EnumFormsList(HANDLE printer);

// Of the local server and the current environment, without a closing backslash; empty when it cannot be had.
std::wstring PrinterDriverDirectory();

// Null when the printer does not open. Without an access mask it is opened without defaults.
UniquePrinter OpenPrinterByName(wchar_t* name, ACCESS_MASK access = 0);
