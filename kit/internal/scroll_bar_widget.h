#pragma once
// The Qt scroll bar behind UI_HScrollBar, telling the view of the player's scrolling.

#include <QScrollBar>

#include <functional>

// A horizontal QScrollBar that calls scrolled once Qt has applied each of
// the player's steps and moves (an arrow, a page area, its repeats, a drag
// move, the wheel, a choice from the context menu), at the slider's
// release, and at the end of a scroll action: the release of the press
// that began it. The program's own settings of range and value are made
// with its signals blocked and are not heard.
class ScrollBarWidget : public QScrollBar {
public:
    ScrollBarWidget(QWidget* parent, std::function<void()> scrolled);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> scrolled;
    bool scrolling = false; // a press began a scroll action, not yet released
};
