#pragma once

// The dialog in which the player chooses the next game's size.

#include "ui_dialog.h"

#include <cstdint>

class GameSettings;
class UI_HScrollBar;
class UI_Label;

// The modal dialog in which the player chooses the columns, rows and
// satellites of the next game. Its scroll bars write the record directly;
// what OK, Default and Cancel do with it is up to the creator.
class SettingsDialog : public UI_Dialog {
public:
    SettingsDialog(UI_VisualObject* parent, GameSettings* settings);
    ~SettingsDialog() override;

    bool OnXChanged();
    bool OnYChanged();
    bool OnCountChanged();

private:
    UI_Label* xCaption;
    UI_Label* yCaption;
    UI_Label* countCaption;
    UI_Label* xValue;
    UI_Label* yValue;
    UI_Label* countValue;
    UI_HScrollBar* xBar;
    UI_HScrollBar* yBar;
    UI_HScrollBar* countBar;
    GameSettings* settings;
    std::int32_t maxSatellites;
};
