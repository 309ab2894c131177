#pragma once
// UI_Dialog, a modal dialog built from a table of push buttons and one of closers.

#include "ui_visual_object.h"

#include <cstdint>

class QDialog;

enum UI_ViewType { UI_EndOfTable = 0, UI_PushButtonView = 3 };

// One row of a table of child views; a row of kind UI_EndOfTable ends it.
struct UI_ViewDescriptor {
    int kind;
    std::int32_t id;
    int left;
    int top;
    int width;
    int height;
    int tabStop;
    const char* label;
    const UI_ViewDescriptor* subTable;
};

// {child id, event type}: that event of that child closes the dialog with
// the child's id as closing code. A row with child id -1 ends the table.
struct UI_CloserDescriptor {
    std::int32_t childId;
    int eventType;
};

// A dialog frame (title bar, system menu, fixed size) whose client area is
// placed on the screen at the shape, holding push buttons made from the
// child table.
class UI_Dialog : public UI_VisualObject {
public:
    UI_Dialog(UI_VisualObject* parent, const UI_ViewDescriptor* children, const UI_Rectangle& shape,
              const UI_CloserDescriptor* closers, std::int32_t id);

    // Shows the dialog and runs it modally: only the dialog takes input, and
    // a close of another window's frame is ignored. Answers the closing
    // code: the id of the closer that fired, or -1 when closed from its frame.
    int ExecuteModal();

    // The child view with that id made from the child table; null if none.
    UI_VisualObject* Child(std::int32_t id) const;

    QWidget* Widget() const override;

protected:
    void TitleChanged() override;
    void FontChanged() override;

private:
    bool Close(UI_Event& event, std::int32_t code);

    QDialog* window;
    std::vector<UI_VisualObject*> tableChildren;
    int closingCode = -1;
};
