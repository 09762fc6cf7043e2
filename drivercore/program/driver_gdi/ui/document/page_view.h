// Showing the working device mode in the document page's controls.
#pragma once

#include "ui/context/printer_context.h"
#include "ui/controls/dlg_control.h"

class PageView {
public:
    PageView(HWND page, PrinterContext& context) : page_(page), context_(context) {}

    // The pictures and tooltips of the tape categories.
    void Decorate() const;

    // Everything, after the settings may have changed elsewhere. Nothing is validated.
    void Refill() const;

    // The chosen medium and label format, and the length and the feed with their ranges.
    void ShowSize() const;
    void ShowCopies() const;

    DlgControl EditOf(PageEdit edit) const;

private:
    DlgControl Control(int id) const { return {page_, id}; }

    void OfferRollControls() const;
    void FillMediaList() const;
    void FillFormatList() const;
    void ShowLength(PageEdit edit) const;
    void WriteEdit(const DlgControl& edit, const std::wstring& text) const;

    HWND page_;
    PrinterContext& context_;
};
