// The working state of one property sheet, or of one document-properties call without a prompt. It is used on one
// thread only.
#pragma once

#include "core/devmode/media_search.h"
#include "core/spooler/printer_data.h"
#include "platform/printer_interface.h"
#include "ui/context/option_control_map.h"

#include <memory>
#include <string>

// An embedded main settings window sends this to the document page when it is gone and the settings are final.
inline constexpr UINT WM_MAIN_DIALOG_CLOSED = WM_APP + 1;

enum class PageEdit { Length, Feed };

// What the document page keeps between messages.
struct DocumentPageState {
    std::optional<PageEdit> TimedEdit; // typed into and not yet validated
    bool OwnUpdate = false;            // the page itself is writing its edits
    std::vector<UniqueOf<HICON, DestroyIcon>> Icons;
};

class MainDialog;

struct PrinterContext {
    // Throws when the printer, its model data or the resource module cannot be had.
    PrinterContext(HANDLE printer, const DEVMODEW* callerDevMode);
    ~PrinterContext();
    PrinterContext(const PrinterContext&) = delete;
    PrinterContext& operator=(const PrinterContext&) = delete;

    // It points into Model and LabelTable, so it must not be kept while either is read again.
    MediaCatalog Catalog() const { return {Printer, Model, LabelTable, DefaultDevMode.Public.dmPaperSize}; }

    // The working device mode's medium; the model's first when its index lies outside the table.
    const MediaTableEntry& CurrentMedium() const;

    // Crop printing on a model that has it. Its paper is then the crop sheet's to choose.
    bool IsCropPrintOn() const;

    // Whether the working device mode differs from the one that was opened or last confirmed.
    bool HasUnappliedChanges() const;

    // A text of the resource module.
    std::wstring Text(UINT id) const { return LoadResourceString(ResourceModule.get(), id); }

    // Holds the model data and everything that the property-sheet library keeps pointers to.
    PrivateHeap Heap;
    SpoolerPrinter Printer;
    std::wstring ModelName; // the driver's name
    ModelContext Model;
    LabelFormats LabelTable;
    PrinterDataRecord PrinterDataCopy;
    UniqueModule ResourceModule;

    ::SetupPaths SetupPaths;
    ::ModelInfo ModelInfo;
    ::ModelCapabilities ModelCapabilities;
    ::OptionControlMap OptionControlMap;

    DriverDevMode DefaultDevMode; // before any merge
    DriverDevMode DevMode;        // every page and sheet edits this one in place
    DriverDevMode SavedDevMode{}; // as it was opened or last confirmed

    bool MayChange = false;
    PFNCOMPROPSHEET ComPropSheetFn = nullptr;
    HANDLE ComPropSheetHandle = nullptr;

    // The device sheet's settings.
    DWORD StatusTimeOut = 0;
    DWORD PrintTimeOut = 0;
    DWORD MonitorDisplay = 0;
    DWORD SetMedia = 0;

    // The document sheet.
    DWORD Mode = 0;        // of the document-properties call
    bool Embedded = false; // the document page shares the sheet with pages of the application
    bool Applied = false;
    std::unique_ptr<::MainDialog> MainDialog; // of the latest opening
    HWND MainDialogWindow = nullptr;
    DocumentPageState Page;

    // The feed and its bounds in the working device mode's unit.
    std::uint32_t FeedValue = 0;
    std::uint32_t FeedMin = 0;
    std::uint32_t FeedMax = 0;

    // A text that differs from these was edited. An embedded document page takes them when it opens, otherwise the
    // basic sheet does; after that only Apply renews them.
    std::wstring ShownLengthText;
    std::wstring ShownFeedText;
    // The length that the shown length text stands for, when a medium of fixed size or a label format that the user
    // chose put it there; otherwise the saved device mode's.
    std::optional<std::uint32_t> ChosenLabelLength;
    bool LengthEdited = false;
    bool FeedEdited = false;

    // The feed in dots that confirmation puts back unless it was edited, since the display unit rounds it.
    std::uint16_t SavedJobFeed = 0;
    std::int16_t SavedYResolution = 0;

private:
    friend PrinterContext* PrinterContextOf(ULONG_PTR userData);

    PrinterContext* nextLiving_ = nullptr;
};

// The device mode may be null. Null when the context cannot be built.
std::unique_ptr<PrinterContext> CreatePrinterContext(HANDLE printer, const DEVMODEW* callerDevMode);

// The context that comes back from the property-sheet library; null for a foreign or a destroyed one.
PrinterContext* PrinterContextOf(ULONG_PTR userData);
