// One page of a sheet. Its messages pass through the library on their way to the page's own procedure.
#pragma once

#include <windows.h>
#include <prsht.h>

#include <functional>

class Page {
public:
    Page(const PROPSHEETPAGEW& definition, ULONG_PTR userData);
    virtual ~Page() = default;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // Null for a window that is no page.
    static Page* Of(HWND window);

    // Runs once the page has taken PSN_APPLY, and is told whether that came from OK. False keeps the sheet open.
    using ApplyHandler = std::function<bool(const Page&, bool closing)>;

    // What PropertySheetW is given.
    PROPSHEETPAGEW Attach(ApplyHandler onApply);

    // Null until the page is first shown.
    HWND Window() const { return window_; }
    ULONG_PTR UserData() const { return userData_; }

protected:
    virtual INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    PROPSHEETPAGEW definition_{};

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnApply(WPARAM wParam, LPARAM lParam);

    ULONG_PTR userData_;
    HWND window_ = nullptr;
    ApplyHandler onApply_;
};
