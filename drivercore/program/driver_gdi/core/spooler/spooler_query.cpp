/*
 * Wraps spooler calls so that failure comes back as an empty list, string or handle instead of an
 * error code.
 */
#include "core/spooler/spooler_query.h"

#include "core/base/strings.h"

FormsList EnumFormsList(HANDLE printer)
{
    FormsList list;
    list.Forms = SpoolerInfo<FORM_INFO_1W>::Ask([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return EnumFormsW(printer, 1, buffer, size, needed, &list.Count);
    });
    // Iteration runs from begin() to begin() + Count, so a count left by a failed query would run
    // past the empty buffer.
    if (!list.Forms)
        list.Count = 0;
    return list;
}

std::wstring PrinterDriverDirectory()
{
    wchar_t directory[MAX_PATH] = {};
    DWORD needed = 0;
    if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(directory), sizeof directory, &needed))
        return {};
    return std::wstring(FieldText(directory));
}

UniquePrinter OpenPrinterByName(wchar_t* name, ACCESS_MASK access)
{
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, access};
    HANDLE printer = nullptr;
    return UniquePrinter(OpenPrinterW(name, &printer, access != 0 ? &defaults : nullptr) ? printer : nullptr);
}
