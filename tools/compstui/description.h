// The COMPROPSHEETUI in which a caller describes its pages and option items.
#pragma once

#include <windows.h>
#include <compstui.h>

#include <optional>
#include <span>
#include <string>

class Description {
public:
    // The structure is copied; what it points to stays the caller's.
    explicit Description(const COMPROPSHEETUI& source) : source_(source) {}

    const COMPROPSHEETUI* operator->() const { return &source_; }

    // One of the ERR_CPSUI_ codes when the description is malformed or asks for more than the stand-in can show.
    std::optional<LONG> Fault() const;

    bool MayUpdate() const { return (source_.Flags & CPSUIF_UPDATE_PERMISSION) != 0; }
    bool HasStandardPage() const { return source_.pDlgPage == CPSUI_PDLGPAGE_PRINTERPROP; }
    std::span<OPTITEM> Items() const { return {source_.pOptItem, source_.cOptItem}; }
    std::span<const DLGPAGE> OwnPages() const;

    // A text is given as a pointer or as the id of one of the caller's strings.
    std::wstring Text(const wchar_t* text) const;

    // What a callback is given for that reason.
    CPSUICBPARAM CallbackParameter(WORD reason, HWND page, OPTITEM* item = nullptr) const;
    LONG CallBack(CPSUICBPARAM& parameter) const;

private:
    COMPROPSHEETUI source_;
};
