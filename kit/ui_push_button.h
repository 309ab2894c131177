#pragma once
// UI_PushButton, a button whose press raises a command event.

#include "ui_visual_object.h"

class QPushButton;

// A push button; a press raises UI_Command on it.
class UI_PushButton : public UI_VisualObject {
public:
    UI_PushButton(UI_VisualObject* parent, const UI_Rectangle& shape, std::int32_t id,
                  bool tabStop);

    QWidget* Widget() const override;

protected:
    void TitleChanged() override;

private:
    QPushButton* button;
};
