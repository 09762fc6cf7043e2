// What the document page's controls do to the working device mode. Nothing here needs a window.
#pragma once

#include "ui/context/printer_context.h"

// A length or a feed with its bounds, in the display unit.
struct BoundedLength {
    std::uint32_t Value;
    std::uint32_t Minimum;
    std::uint32_t Maximum;
};

BoundedLength LengthOfEdit(const PrinterContext& context, PageEdit edit);

// The value after a scroll bar's request (SB_LINEUP and the like).
std::uint32_t ScrolledLength(const BoundedLength& length, int request, std::uint32_t thumbPosition);

// Reads up to the first character that does not belong to the number.
std::uint32_t ParseTypedLength(std::wstring_view text, LengthUnit unit);

// Validates and stores an edit's text. A medium of fixed size overrules it, and a change releases a label format.
void EnterLength(PrinterContext& context, PageEdit edit, std::wstring_view text);

// The medium of that table index, when it belongs to the working tape category.
const MediaTableEntry* FindListedMedium(const PrinterContext& context, std::int64_t index);

void ChooseMedium(PrinterContext& context, std::int64_t index);

// Formats count from 1 through the whole label table; 0 stands for none.
void ChooseLabelFormat(PrinterContext& context, std::int64_t formatNumber);

// Returns to tape category 0 and the medium that was last chosen in it.
void ChooseRollCategory(PrinterContext& context);
