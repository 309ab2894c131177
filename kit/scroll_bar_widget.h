#pragma once

#include <QScrollBar>

#include <functional>

// A horizontal QScrollBar that reports the player's scrolling once Qt has
// applied it: after each step or drag move, after the slider's release, and
// at the end of a scroll action (the mouse release).
class ScrollBarWidget : public QScrollBar {
public:
    ScrollBarWidget(QWidget* parent, std::function<void()> scrolled);

protected:
    bool event(QEvent* event) override;

private:
    std::function<void()> scrolled;
    // Qt announces an action before it applies the new value.
    bool actionPending = false;
};
