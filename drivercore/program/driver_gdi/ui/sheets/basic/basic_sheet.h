// The basic sheet: the medium with its length and feed, the orientation, the copies and the cut options.
//
// Setting an edit's text raises its change notification before the call returns, and that stores the value.
#pragma once

#include "ui/controls/combo_box.h"
#include "ui/controls/number_edit.h"
#include "ui/sheets/basic/media_choices.h"
#include "ui/sheets/sheet.h"

class BasicSheet final : public Sheet {
public:
    explicit BasicSheet(MainDialogState& state);

    // Shows the source's settings, which thereby become those of the working device mode.
    void Update(DriverDevMode& source);

    // Rebuilds the medium list, since the tools may have changed what it holds.
    void OnMediaDropDown();

    // Before OK and Apply: brings a half-typed value within its limits and notes what was edited.
    void CommitFocusedEdit();
    // From now on, only texts that differ from the present ones count as edited.
    void SaveShownTexts();

private:
    void Init() override;
    bool OnCommand(int id, int notification) override;
    bool OnMessage(const DialogMessage& message) override;
    void OnEditNotification(int notification, void (BasicSheet::*onChange)(), void (BasicSheet::*commit)());
    void OnSpin(int id, int delta);

    void InitOptionCheckBoxes();
    void OnOrientationChanged();
    void OnRotateChanged();
    void OnCollateOrderChanged();
    void OnOptionCheckChanged();
    void UpdateControlStates();
    void UpdatePreviewImage() const;
    void RestoreDefaults();
    void LaunchPaperSetting() const;

    // basic_sheet_media.cpp
    void FillMediaList();
    void SelectPaper(int paperId);
    void OnMediaSelChanged();
    void OnMediaChosen();
    void SelectStandardMedia(int paperId);
    void SelectCustomLabel(int formatIndex);
    void TakeMedium(const MediaTableEntry& medium, int paperId, int labelFormatIndex);
    void ShowLockedSize(const LengthAndFeed& size);
    void EnableSizeEdits(bool enabled) const;

    // basic_sheet_numbers.cpp
    void OnLengthChanged();
    void CommitLength();
    void OnLengthSpin(int delta);
    void OnFeedChanged();
    void CommitFeed();
    void OnFeedSpin(int delta);
    void OnCopiesChanged();
    void OnCopiesKillFocus() { OnCopiesSpin(0); }
    void OnCopiesSpin(int delta);
    void OnCutIntervalChanged();
    void OnCutIntervalKillFocus() { OnCutIntervalSpin(0); }
    void OnCutIntervalSpin(int delta);
    void OnUnitsChanged();
    std::uint32_t LengthIn(const NumberEdit& edit) const;
    void ShowLength(const NumberEdit& edit, std::int64_t length) const;

    LengthUnit Unit() const { return state_.Settings().Unit; }

    ComboBox mediaList_;
    int standardMediaCount_ = 0; // the label formats follow them in the list
    NumberEdit length_;
    NumberEdit feed_;
    NumberEdit copies_;
    NumberEdit cutInterval_;
};
