/*
 * Finds a dialog's labels and scroll bars by their exact geometry and works them through the click
 * helpers. The constructor does the lookups once and keeps plain pointers, null where nothing
 * matched, so Complete() has to hold before they are used. Buttons are looked up by text at the
 * time of the call. The dialog must outlive this object.
 */
#pragma once

// The settings dialog's Qt controls, for tests that work it as a player does.

#include "real_input.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QString>

// The settings dialog's controls, found by their places in its client area.
struct SettingsControls {
    explicit SettingsControls(QWidget* dialog) : dialog(dialog)
    {
        // The three groups lie 95 apart, each with its caption 21 above the bar and its value 21
        // below: 34, 55 and 76 for the columns.
        xCaption = LabelAt(34);
        xValue = LabelAt(76);
        yCaption = LabelAt(129);
        yValue = LabelAt(171);
        countCaption = LabelAt(224);
        countValue = LabelAt(266);
        xBar = BarAt(55);
        yBar = BarAt(150);
        countBar = BarAt(245);
    }
    bool Complete() const
    {
        return xCaption && xValue && yCaption && yValue && countCaption && countValue && xBar &&
               yBar && countBar;
    }

    QLabel* LabelAt(int top) const
    {
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->geometry() == QRect(50, top, 200, 20)) {
                return label;
            }
        }
        return nullptr;
    }
    QScrollBar* BarAt(int top) const
    {
        for (QScrollBar* bar : dialog->findChildren<QScrollBar*>()) {
            if (bar->geometry() == QRect(50, top, 200, 20)) {
                return bar;
            }
        }
        return nullptr;
    }
    QPushButton* Button(const QString& text) const
    {
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == text) {
                return button;
            }
        }
        return nullptr;
    }
    // The dialog must have a button with exactly this text, because the result of the lookup goes
    // straight to Click.
    void Press(const QString& text) const { Click(Button(text)); }
    // Line steps (arrows) or page steps, as many as the sign and size say.
    static void Arrows(QScrollBar* bar, int steps)
    {
        // Zero steps click nothing; -2 clicks the back arrow twice.
        for (int i = 0; i < std::abs(steps); ++i) {
            ClickScrollPart(bar,
                            steps > 0 ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
        }
    }
    static void Pages(QScrollBar* bar, int steps)
    {
        for (int i = 0; i < std::abs(steps); ++i) {
            ClickScrollPart(bar,
                            steps > 0 ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
        }
    }

    QWidget* dialog;
    QLabel* xCaption;
    QLabel* xValue;
    QLabel* yCaption;
    QLabel* yValue;
    QLabel* countCaption;
    QLabel* countValue;
    QScrollBar* xBar;
    QScrollBar* yBar;
    QScrollBar* countBar;
};
