#pragma once
// UI_Label, a line of static text.

#include "ui_visual_object.h"

class QLabel;

// A static text, its title shown at once when set.
class UI_Label : public UI_VisualObject {
public:
    UI_Label(UI_VisualObject* parent, const UI_Rectangle& shape, std::int32_t id);

    // 0 left, 1 right, 2 centred (the default); refuses other values.
    bool Alignment(int alignment);
    int Alignment() const { return alignment; }

    QWidget* Widget() const override;

protected:
    void TitleChanged() override;

private:
    int alignment = 2;
    QLabel* label;
};
