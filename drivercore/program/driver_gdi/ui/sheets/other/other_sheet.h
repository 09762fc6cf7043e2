// The other sheet: the unit of all lengths, the 4-inch print area, and when printing starts.
#pragma once

#include "ui/sheets/sheet.h"

class BasicSheet;

class OtherSheet final : public Sheet {
public:
    OtherSheet(MainDialogState& state, BasicSheet& basicSheet);

    void RestoreDefault4InchSetting();

private:
    void Init() override;
    bool OnCommand(int id, int notification) override;
    bool OnMessage(const DialogMessage& message) override;

    void InitOptions();
    void LoadFromSettings(DriverDevMode& source);
    void OnUnitChanged();
    void StoreStartOption(std::uint8_t later);
    void Take4InchSetting(const PrivateDevMode& given);
    void On4InchOptionChanged();
    void RestoreDefaults();
    void UpdateControlStates() const;

    bool Offers4InchOption() const;

    BasicSheet& basicSheet_;
};
