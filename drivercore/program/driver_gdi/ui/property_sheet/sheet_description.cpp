/*
 * Translates the driver's own option items into the structures of the common property-sheet
 * library and hands the finished sheet over. Everything is allocated on the context's heap,
 * because the library goes on reading it after these functions return. The usual order is
 * SheetText for the names, DescribeSheet, the caller's own additions, then AddDescribedSheet.
 */
#include "ui/property_sheet/sheet_description.h"

namespace {

// Longer texts are cut to this many characters before they are copied.
constexpr std::size_t kMaxTextLength = 1000;

OPTTYPE* NewOptionType(PrivateHeap& heap, const OptionItem& item)
{
    // The source items may be temporary, so the parameters are copied into an array on the heap;
    // pData is copied as a pointer only, and its target must live as long.
    const std::span parameters = heap.NewArray<OPTPARAM>(item.Parameters.size());
    std::ranges::transform(item.Parameters, parameters.begin(), [](const OptionParameter& source) {
        OPTPARAM parameter{};
        parameter.cbSize = sizeof parameter;
        parameter.Style = source.Style;
        parameter.pData = source.Data;
        parameter.IconID = source.IconId;
        parameter.lParam = source.Value;
        return parameter;
    });

    OPTTYPE& type = heap.NewArray<OPTTYPE>(1).front();
    type.cbSize = sizeof type;
    type.Type = item.Type;
    type.Count = static_cast<WORD>(parameters.size());
    type.pOptParam = parameters.data();
    return &type;
}

std::span<OPTITEM> NewOptionItems(PrivateHeap& heap, std::span<const OptionItem> sources)
{
    const std::span items = heap.NewArray<OPTITEM>(sources.size());
    std::ranges::transform(sources, items.begin(), [&heap](const OptionItem& source) {
        OPTITEM item{};
        item.cbSize = sizeof item;
        item.Level = source.Level;
        item.Flags = source.Flags;
        item.UserData = source.UserData;
        item.pName = source.Name;
        item.Sel = source.Selection;
        // A null type is what makes the item a heading; Sel then carries the icon.
        item.pOptType = source.Parameters.empty() ? nullptr : NewOptionType(heap, source);
        item.HelpIndex = source.HelpIndex;
        return item;
    });
    return items;
}

} // namespace

wchar_t* SheetText(PrinterContext& context, UINT id)
{
    return DupWideOnHeap(context.Text(id).substr(0, kMaxTextLength), context.Heap);
}

COMPROPSHEETUI& DescribeSheet(PrinterContext& context, std::span<const OptionItem> items, _CPSUICALLBACK callback)
{
    COMPROPSHEETUI& sheet = context.Heap.NewArray<COMPROPSHEETUI>(1).front();
    sheet.cbSize = sizeof sheet;
    sheet.Flags = context.MayChange ? CPSUIF_UPDATE_PERMISSION : 0;
    // Points into ModelName's own buffer, so that string must not change while the sheet exists.
    sheet.pCallerName = context.ModelName.data();
    sheet.pOptItemName = context.ModelName.data();
    // AnswerSheetCallback gets the context back from this value.
    sheet.UserData = reinterpret_cast<ULONG_PTR>(&context);
    sheet.pfnCallBack = callback;
    sheet.pOptItem = NewOptionItems(context.Heap, items).data();
    sheet.cOptItem = static_cast<WORD>(items.size());
    sheet.IconID = IDI_CPSUI_PRINTER;
    sheet.CallerVersion = kDriverVersion;
    return sheet;
}

bool AddDescribedSheet(PrinterContext& context, COMPROPSHEETUI& description)
{
    // Checked first, so that a printer without forms never reaches the library.
    if (EnumFormsList(context.Printer.Handle()).Count == 0)
        return false;
    // Only the handle tells whether it worked: the library writes the page count or its error here.
    DWORD outcome = 0;
    return context.ComPropSheetFn(context.ComPropSheetHandle, CPSFUNC_ADD_PCOMPROPSHEETUIW,
                                  reinterpret_cast<LPARAM>(&description), reinterpret_cast<LPARAM>(&outcome)) != 0;
}
