// The scroll bar's reports, from QScrollBar's signals and its presses.
#include "scroll_bar_widget.h"

#include <QMouseEvent>

ScrollBarWidget::ScrollBarWidget(QWidget* parent, std::function<void()> scrolled)
    : QScrollBar(Qt::Horizontal, parent), scrolled(std::move(scrolled))
{
    // Qt announces an action before it sets the value: one that moves the
    // bar is heard through valueChanged, one that cannot (at an end of the
    // range) is heard here.
    connect(this, &QAbstractSlider::actionTriggered, this, [this] {
        if (sliderPosition() == value()) {
            this->scrolled();
        }
    });
    connect(this, &QAbstractSlider::valueChanged, this, [this] { this->scrolled(); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { this->scrolled(); });
}

void ScrollBarWidget::mousePressEvent(QMouseEvent* event)
{
    QScrollBar::mousePressEvent(event);
    // Qt took the press: the slider is down, or an arrow or a page area
    // repeats its step.
    if (isSliderDown() || repeatAction() != SliderNoAction) {
        scrolling = true;
    }
}

void ScrollBarWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    // As for Qt, the press lasts while another button is still down.
    if (scrolling && (event->buttons() & ~event->button()) == Qt::NoButton) {
        scrolling = false;
        scrolled();
    }
}
