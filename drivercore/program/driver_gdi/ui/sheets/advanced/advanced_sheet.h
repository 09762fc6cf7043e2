// The advanced sheet: the halftone method, brightness and contrast, label formats and distributed printing.
#pragma once

#include "ui/sheets/advanced/track_bar.h"
#include "ui/sheets/sheet.h"

class AdvancedSheet final : public Sheet {
public:
    explicit AdvancedSheet(MainDialogState& state);

    // Shows the source's settings, which thereby become those of the working device mode.
    void Update(const DriverDevMode& source);

private:
    void Init() override;
    bool OnCommand(int id, int notification) override;
    bool OnMessage(const DialogMessage& message) override;

    void OnPaint() const;
    void OnScroll(HWND slider, WPARAM action);
    void OnHalftoneChanged();
    void OnBrightnessScroll();
    void OnContrastScroll();
    std::wstring TakeLevel(const TrackBar& slider, int valueId, std::int8_t& setting) const;
    void OnDistributedPrintingChanged();
    void RestoreDefaults();
    void LaunchLabelFormatTool() const;
    void LaunchDistPrintTool() const;

    TrackBar brightness_;
    TrackBar contrast_;
    HBITMAP halftonePicture_ = nullptr;
};
