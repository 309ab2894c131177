// Mouse input, menu choices and modal answers given as a player gives them.
#pragma once

#include <QPoint>
#include <QRect>
#include <QStyle>

#include <functional>
#include <memory>
#include <vector>

class ModalAnswer;
class QAction;
class QMenu;
class QMenuBar;
class QScrollBar;
class QWidget;

// Input as a player gives it: through the window's QWindow, so that Qt's
// hit-testing and modality apply. Points are in the widget's coordinates.
void ClickAt(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
void Click(QWidget* widget);
void PressAt(QWidget* widget, QPoint point);
void MoveTo(QWidget* widget, QPoint point);
void ReleaseAt(QWidget* widget, QPoint point);

// Clicks an item of a menu bar, or of an open menu; false when the item is
// not shown.
bool ClickBarItem(QMenuBar* bar, QAction* action);
bool ClickMenuItem(QMenu* menu, QAction* action);
// The open popup menu, or null once none is shown within the time.
QMenu* OpenMenu(int waitMs = 1000);

// A part of a horizontal scroll bar: arrows, page areas, the slider.
QRect ScrollPart(QScrollBar* bar, QStyle::SubControl part);
void ClickScrollPart(QScrollBar* bar, QStyle::SubControl part);

// Drives modal windows one after the other, each step getting the next one
// that appears; a watchdog closes what is left after limitMs.
class ModalSteps {
public:
    using Step = std::function<void(QWidget*)>;
    explicit ModalSteps(std::vector<Step> steps, int limitMs = 10000);
    ~ModalSteps();
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;

    // Every step ran, none timed out.
    bool Done() const;

private:
    void Arm();

    std::vector<Step> steps;
    int limitMs;
    std::size_t next = 0;
    std::vector<std::unique_ptr<ModalAnswer>> answers;
};
