// Answers a modal window from a timer while the code under test waits in its modal loop.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the next modal window of the application from a timer, while the
// code under test waits in its modal loop: once a modal widget is active,
// answer is called with it. A watchdog closes any modal widget left open
// after limitMs, so that a failed test cannot hang.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer, int limitMs = 5000);
    ~ModalAnswer();
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    bool Answered() const { return answered; }
    bool TimedOut() const { return timedOut; }

private:
    std::function<void(QWidget*)> answer;
    QTimer poll;
    QTimer watchdog;
    bool answered = false;
    bool timedOut = false;
};

// What a message box showed, and a click on one of its real buttons.
struct MessageBoxSeen {
    QString text;
    QString caption;
    int buttonCount = 0;
    bool informationIcon = false;
    bool queryIcon = false;
};
MessageBoxSeen ReadMessageBox(QWidget* modal);
// Clicks the button with that text ("OK", "Cancel"), or presses Esc when
// the text is empty; false when the widget is no message box or has no such
// button.
bool AnswerMessageBox(QWidget* modal, const QString& buttonText);
