#pragma once

#include <QScrollBar>

#include <functional>

// A horizontal QScrollBar that reports the player's scrolling once Qt has
// applied it: after each step, drag move or other move by the player, after
// the slider's release, and at the end of a scroll action (the mouse
// release).
class ScrollBarWidget : public QScrollBar {
public:
    ScrollBarWidget(QWidget* parent, std::function<void()> scrolled);

protected:
    bool event(QEvent* event) override;

private:
    void Report();

    std::function<void()> scrolled;
    // Qt announces an action before it applies the new value.
    bool actionPending = false;
    unsigned reports = 0; // calls of scrolled so far
};
