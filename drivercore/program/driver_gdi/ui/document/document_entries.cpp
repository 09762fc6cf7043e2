// The exports that answer document-properties calls, with and without a prompt.
#include "core/base/guard.h"
#include "core/devmode/conversion.h"
#include "ui/document/confirmation.h"
#include "ui/document/document_sheet.h"
#include "ui/property_sheet/library.h"

namespace {

constexpr LONG kDevModeSize = sizeof(DriverDevMode);
constexpr LONG kFailure = -1;

// Whether the paper id is made to follow the chosen label format.
enum class LabelFormatPaper { AsMerged, FromIndex };

LONG CopyOutMergedDevMode(const DOCUMENTPROPERTYHEADER& header, LabelFormatPaper paper)
{
    // The context starts from the caller's input device mode, and its working device mode is what
    // gets copied out.
    const auto context = CreatePrinterContext(header.hPrinter, header.pdmIn);
    if (!context)
        return kFailure;
    // A caller that wants no device mode still gets success, and its buffer is left alone.
    if (!WantsDevMode(header))
        return CPSUI_OK;

    DriverDevMode& merged = context->DevMode;
    merged.Private.JobHeader.InputMask = 0;
    // A custom paper id is kept even when a label format is chosen; replacing it would lose the
    // caller's own paper size.
    if (paper == LabelFormatPaper::FromIndex && merged.Public.dmPaperSize != kCustomPaperId)
        TakeLabelFormatPaper(merged);
    return CopyDevMode(merged, header.pdmIn, header.pdmOut) ? CPSUI_OK : kFailure;
}

LONG DocumentPropertiesNoUI(DOCUMENTPROPERTYHEADER& header, LabelFormatPaper paper)
{
    // The size is reported in the header on every path, even when the merge fails later.
    header.cbOut = kDevModeSize;
    if (header.fMode == 0 || !header.pdmOut)
        return kDevModeSize;
    return Guarded(kFailure, [&] { return CopyOutMergedDevMode(header, paper); });
}

LONG DocumentPropertiesCommon(HWND owner, HANDLE printer, wchar_t* deviceName, DEVMODEW* output, DEVMODEW* input,
                              DWORD mode)
{
    // The header lives on this stack frame, and the sheet gets only its address, which comes back
    // as lParamInit.
    DOCUMENTPROPERTYHEADER header{sizeof header, 0, printer, deviceName, input, output, 0, mode};
    if ((mode & DM_PROMPT) != 0)
        return CallCommonPropertySheetUI(owner, DrvDocumentPropertySheets, reinterpret_cast<LPARAM>(&header));
    return DocumentPropertiesNoUI(header, LabelFormatPaper::AsMerged);
}

} // namespace

LONG WINAPI DrvDocumentPropertySheets(PPROPSHEETUI_INFO info, LPARAM parameter)
{
    // Without sheet information the parameter itself is the header, and the call is answered
    // without a window. Only this way in makes the paper id follow the label format.
    auto* header = reinterpret_cast<DOCUMENTPROPERTYHEADER*>(info ? info->lParamInit : parameter);
    if (!header)
        return kFailure;
    if (!info)
        return DocumentPropertiesNoUI(*header, LabelFormatPaper::FromIndex);
    return DocumentSheet(*header).Answer(*info, parameter);
}

LONG WINAPI DrvDocumentProperties(HWND owner, HANDLE printer, LPWSTR deviceName, PDEVMODEW output, PDEVMODEW input,
                                  DWORD mode)
{
    // Asking for the size needs neither a printer nor a context, so it is answered first.
    if (mode == 0 || !output)
        return kDevModeSize;
    const LONG result = DocumentPropertiesCommon(owner, printer, deviceName, output, input, mode);
    if (result < 0)
        return result;
    // The library's CPSUI_OK is 1 and becomes IDOK; its CPSUI_CANCEL is 0 and becomes IDCANCEL.
    // Negative results have already been passed on.
    return result > 0 ? IDOK : IDCANCEL;
}

LONG WINAPI DrvAdvancedDocumentProperties(HWND owner, HANDLE printer, LPWSTR deviceName, PDEVMODEW output,
                                          PDEVMODEW input)
{
    if (!output)
        return kDevModeSize;
    // Cancelling (0) and failure (-1) both come out as 0, success as 1.
    return DocumentPropertiesCommon(owner, printer, deviceName, output, input, DM_COPY | DM_PROMPT | DM_ADVANCED) > 0;
}
