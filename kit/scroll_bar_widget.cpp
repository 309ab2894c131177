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
    const bool handled = QScrollBar::event(e);
    // Steps come from presses, the repeat timer, keys, the wheel and drags:
    // by now Qt has set the value of every action of this event.
    if (actionPending) {
        actionPending = false;
        scrolled();
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        if (dragging) {
            scrolled(); // the slider's final place
        }
        scrolled(); // the end of the scroll action
    }
    return handled;
}
