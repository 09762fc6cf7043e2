// What the main settings window shares with its sheets and its panel while it is open. The sheets never write into the
// panel: they compose its lines here and notify it.
#pragma once

#include "ui/context/printer_context.h"
#include "ui/main_window/picture_set.h"
#include "ui/main_window/settings_signals.h"

#include <array>
#include <utility>

// To the panel: copy the dirty summary lines.
inline constexpr UINT WM_PRNINF_REFRESH = 40005;
// To the basic sheet: show the lengths and the media in the current unit.
inline constexpr UINT WM_BASIC_REFORMAT = 40006;

enum class SummaryLine {
    Media,
    Width,
    Length,
    Feed,
    Copies,
    CutPicture, // has no text
    CutRearBlank,
    Brightness,
    Contrast,
    DistributedPrinting,
    Halftone,
    Peeler,
    Count,
};

class MainDialogState : public SettingsSignals {
public:
    explicit MainDialogState(PrinterContext& context) : Context(context) {}

    // False without the resource module. Missing pictures only leave their places empty.
    bool LoadResources();

    DriverDevMode& DevMode() const { return Context.DevMode; }
    PrivateDevMode& Settings() const { return Context.DevMode.Private; }
    bool Supports(Feature feature) const { return Context.ModelCapabilities.IsSupported(feature); }
    MediaKind CurrentMediaKind() const { return Context.CurrentMedium().Record.Kind; }
    bool IsCropPrintOn() const { return Context.IsCropPrintOn(); }

    std::wstring Text(UINT id) const { return LoadResourceString(ResourceModule.get(), id); }
    std::wstring UnitWord() const;

    // A hidden child window from a template of the resource module; null when it cannot be created.
    HWND CreateChildDialog(const wchar_t* templateName, HWND parent, DLGPROC procedure, void* object) const;

    void SetSummary(SummaryLine line, std::wstring text);
    void SetMediaSummary(std::wstring_view name, std::uint8_t layoutIndex);
    void SetCopiesSummary(std::wstring_view copies);
    void SetHalftoneSummary();
    void SetBrightnessSummary(std::wstring_view brightness);
    void SetContrastSummary(std::wstring_view contrast);
    void SetDistributedPrintingSummary(bool on);
    void UpdateCutPreview();

    const std::wstring& Summary(SummaryLine line) const { return lines_[static_cast<std::size_t>(line)].Text; }
    void MarkDirty(SummaryLine line) { LineOf(line).Dirty = true; }
    // Whether the line was dirty; it no longer is.
    bool TakeDirty(SummaryLine line) { return std::exchange(LineOf(line).Dirty, false); }

    void NotifySettingsChanged() const;
    void RefreshWholeSummary();
    void ReformatBasicSheet() const;

    // Apply is enabled while there is something to apply.
    void UpdateApplyButton() const;

    PrinterContext& Context;
    UniqueModule ResourceModule;
    PictureSet Pictures;

    // Null until they are created, which is after the main window is shown.
    HWND PanelWindow = nullptr;
    HWND BasicSheetWindow = nullptr;

    bool FixedSize = false;       // a standard medium of fixed size is chosen
    std::uint8_t LayoutIndex = 0; // the split count of a medium of free length
    HBITMAP CutPreviewBitmap = nullptr;

private:
    struct Line {
        std::wstring Text;
        bool Dirty = false;
    };

    Line& LineOf(SummaryLine line) { return lines_[static_cast<std::size_t>(line)]; }
    void FormatSummary(SummaryLine line, UINT formatId, std::wstring_view value);
    std::wstring OnOrOff(bool on) const;

    std::array<Line, static_cast<std::size_t>(SummaryLine::Count)> lines_;
};
