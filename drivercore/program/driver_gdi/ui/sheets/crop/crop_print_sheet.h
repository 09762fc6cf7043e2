// The crop-print sheet: crop printing on or off, the label type, the output size and the print order.
#pragma once

#include "ui/controls/combo_box.h"
#include "ui/sheets/sheet.h"

// A sheet whose handlers write each choice straight into the working device mode, so it keeps no
// copy of the settings. Its base calls the overrides, and signals from the other sheets reach it
// through the slots that ConnectSlots sets up.
class CropPrintSheet final : public Sheet {
public:
    explicit CropPrintSheet(MainDialogState& state);

private:
    void Init() override;
    bool OnCommand(int id, int notification) override;
    bool OnMessage(const DialogMessage& message) override;
    bool TakesHelpRequests() const override { return false; }

    void ConnectSlots();
    void LoadFromSettings();
    void HideLabelTypes() const;
    void UpdateOutputSizeList();
    void OnOutputSizeNotification(int notification);
    void StoreOutputSize();
    void SetCropPrint(bool on);
    void UncheckCropPrint() { SetCropPrint(false); }
    void SwitchCropPrint();
    void OnLabelTypeChanged();
    void OnPrintOrderChanged();
    void RestoreDefaults();
    void ShowChoice();

    void CheckLabelType(bool shipping) const;
    void CheckPrintOrder(const PrivateDevMode& settings) const;
    CropMode ModeOfControls() const;

    // Each entry carries its paper id as item data, by which the stored size is selected and read
    // back.
    ComboBox outputSizes_;
};
