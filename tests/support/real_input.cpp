// Sends input through the QWindow under the widget, so Qt hit-tests it as a real event.
#include "real_input.h"

#include "modal_answer.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

namespace {

// Translates point in place from the widget's coordinates to those of its top-level window, and
// returns that window's handle. The handle exists only once the native window has been created, so
// the widget's window should be shown first.
QWindow* WindowOf(QWidget* widget, QPoint& point)
{
    QWidget* top = widget->window();
    point = widget->mapTo(top, point);
    return top->windowHandle();
}

} // namespace

void ClickAt(QWidget* widget, QPoint point, Qt::MouseButton button)
{
    QWindow* window = WindowOf(widget, point);
    QTest::mouseClick(window, button, Qt::NoModifier, point);
}

void Click(QWidget* widget)
{
    ClickAt(widget, widget->rect().center());
}

// Leaves the left button down; with MoveTo and ReleaseAt it makes up a drag.
void PressAt(QWidget* widget, QPoint point)
{
    QWindow* window = WindowOf(widget, point);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point);
}

void MoveTo(QWidget* widget, QPoint point)
{
    QWindow* window = WindowOf(widget, point);
    QTest::mouseMove(window, point);
}

void ReleaseAt(QWidget* widget, QPoint point)
{
    QWindow* window = WindowOf(widget, point);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);
}

bool ClickBarItem(QMenuBar* bar, QAction* action)
{
    const QRect place = bar->actionGeometry(action);
    // An action without a place in the bar has an empty rectangle, whose centre would be a
    // meaningless spot to click.
    if (!bar->isVisible() || place.isEmpty()) {
        return false;
    }
    ClickAt(bar, place.center());
    return true;
}

bool ClickMenuItem(QMenu* menu, QAction* action)
{
    const QRect place = menu->actionGeometry(action);
    if (!menu->isVisible() || place.isEmpty()) {
        return false;
    }
    ClickAt(menu, place.center());
    return true;
}

QMenu* OpenMenu(int waitMs)
{
    QMenu* open = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            // Another kind of popup casts to null, so the wait goes on past it.
            open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return open != nullptr && open->isVisible();
        },
        waitMs);
    // The last check may have found a menu that was not yet visible, so open alone does not tell
    // success.
    return shown ? open : nullptr;
}

// Fills in a style option from the bar's present state and asks its style for the rectangle. The
// slider and page areas depend on range, position and page step, so the result is outdated once
// any of these changes.
QRect ScrollPart(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

void ClickScrollPart(QScrollBar* bar, QStyle::SubControl part)
{
    ClickAt(bar, ScrollPart(bar, part).center());
}

ModalSteps::ModalSteps(std::vector<Step> steps, int limitMs)
    : steps(std::move(steps)), limitMs(limitMs)
{
    Arm();
}

ModalSteps::~ModalSteps() = default;

void ModalSteps::Arm()
{
    if (next == steps.size()) {
        return;
    }
    // Arm runs inside the callback of the previous ModalAnswer, so that object must outlive the
    // call; all are therefore kept until the end. Their watchdogs keep running too, so the first
    // one's limit spans the whole sequence.
    answers.push_back(std::make_unique<ModalAnswer>(
        [this](QWidget* modal) {
            // next is already raised while the step runs. The following step is armed only after
            // this one returns, and it gets whatever modal window is active then, even the same
            // one if it was left open.
            steps[next++](modal);
            Arm();
        },
        limitMs));
}

bool ModalSteps::Done() const
{
    for (const auto& answer : answers) {
        if (answer->TimedOut()) {
            return false;
        }
    }
    return next == steps.size();
}
