// The main settings window: a banner, the printer-information panel, the sheets on their tabs, and the buttons. Alone
// it stands for the whole property sheet; embedded it is opened from the document page.
#pragma once

#include "ui/main_window/keyboard_hook.h"
#include "ui/main_window/panel/printer_info_sheet.h"
#include "ui/sheets/advanced/advanced_sheet.h"
#include "ui/sheets/basic/basic_sheet.h"
#include "ui/sheets/crop/crop_print_sheet.h"
#include "ui/sheets/other/other_sheet.h"

// Serves one opening of the window.
class MainDialog : public MainDialogState {
public:
    MainDialog(PrinterContext& context, HWND page) : MainDialogState(context), page_(page) {}

    bool Create();

    INT_PTR OnMessage(const DialogMessage& message);

private:
    // What Cancel brings back in an embedded window.
    struct Snapshot {
        DriverDevMode DevMode;
        std::uint32_t FeedValue;
        std::uint32_t FeedMin;
        std::uint32_t FeedMax;
        bool LengthEdited;
        bool FeedEdited;
        std::wstring ShownLengthText;
        std::wstring ShownFeedText;
        std::optional<std::uint32_t> ChosenLabelLength;
        std::uint16_t SavedJobFeed;
        std::int16_t SavedYResolution;
    };

    void OnInitDialog(HWND window);
    void CreateSheets();
    void LayoutButtonsWithApply() const;
    void LayoutButtonsWithoutApply() const;

    bool OnCommand(int id);
    void OnOk();
    void OnCancel();
    void OnApply();
    void OnActivate(bool active);
    void OnPaint() const;
    void OnDestroy();

    bool CommitUnlessWarnedOff();
    void TakeSnapshot();
    void RestoreSnapshot();

    DlgControl Control(int id) const { return {window_, id}; }

    HWND page_;
    HWND window_ = nullptr;
    Snapshot snapshot_{};
    bool applied_ = false;

    PrinterInfoSheet panel_{*this};
    BasicSheet basicSheet_{*this};
    AdvancedSheet advancedSheet_{*this};
    OtherSheet otherSheet_{*this, basicSheet_};
    CropPrintSheet cropPrintSheet_{*this};
    SheetTabControl tabs_;
    KeyboardHook hook_{tabs_};
};

// Creates the modeless window, or activates the open one. When it cannot be created and was to stand for the whole
// property sheet, the sheet is cancelled.
void OpenMainDialog(PrinterContext& context, HWND page);
