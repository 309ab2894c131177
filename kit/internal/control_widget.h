#pragma once
// How a control view comes by its Qt widget, in one place for every control.

#include "qt_convert.h"
#include "ui_visual_object.h"

#include <QWidget>

// make(parentWidget) makes and sets up the widget inside the parent view's
// widget. The widget is then placed at the view's shape and shown (a
// control without a parent stays hidden), and the view owns it: it deletes
// the widget after its child views. Answers the widget.
template <class Make> auto MakeControlWidget(UI_VisualObject& view, Make make)
{
    UI_VisualObject* parent = view.Parent();
    auto* widget = view.Own(make(parent != nullptr ? parent->Widget() : nullptr));
    widget->setGeometry(ToQRect(view.Shape()));
    if (parent != nullptr) {
        widget->show();
    }
    return widget;
}
