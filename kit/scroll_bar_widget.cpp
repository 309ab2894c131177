#include "scroll_bar_widget.h"

#include <QEvent>

ScrollBarWidget::ScrollBarWidget(QWidget* parent, std::function<void()> scrolled)
    : QScrollBar(Qt::Horizontal, parent), scrolled(std::move(scrolled))
{
    connect(this, &QAbstractSlider::actionTriggered, this, [this] { actionPending = true; });
}

bool ScrollBarWidget::event(QEvent* e)
{
    const bool dragging = isSliderDown();
    const int before = value();
    const unsigned reportsBefore = reports;
    const bool handled = QScrollBar::event(e);
    // Steps come from presses, the repeat timer, keys, the wheel and drags:
    // by now Qt has set the value of every action of this event (a repaint
    // within the event may have reported it already). A few of Qt's moves,
    // such as the context menu's "Scroll here", set the value without an
    // action; the program's own settings never happen inside this call.
    if (actionPending || (value() != before && reports == reportsBefore)) {
        actionPending = false;
        Report();
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        if (dragging) {
            Report(); // the slider's final place
        }
        Report(); // the end of the scroll action
    }
    return handled;
}

void ScrollBarWidget::Report()
{
    ++reports;
    scrolled();
}
