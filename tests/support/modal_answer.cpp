// Polls for the active modal widget and answers it; a watchdog closes what is left open.
#include "modal_answer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

// Both timers fire from whichever event loop is running, so they still work while a modal loop
// blocks the caller. The poll looks every 20 ms and hands over at most one widget. The watchdog
// starts here and keeps running after the answer, so limitMs counts from construction.
ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer, int limitMs)
    : answer(std::move(answer))
{
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || answered || !modal->isVisible()) {
            return;
        }
        // Set before the call, because answer may run the event loop itself and must not be
        // entered twice.
        answered = true;
        poll.stop();
        // The plain name would mean the constructor's parameter, which has already been moved
        // from.
        this->answer(modal);
    });
    poll.start();
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
        timedOut = true;
        poll.stop();
        // Modal windows can be stacked, so closing one may make another active; the loop goes on
        // until none is left.
        while (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            QApplication::processEvents();
        }
    });
    watchdog.start(limitMs);
}

ModalAnswer::~ModalAnswer() = default;

MessageBoxSeen ReadMessageBox(QWidget* modal)
{
    MessageBoxSeen seen;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        return seen;
    }
    seen.text = box->text();
    seen.caption = box->windowTitle();
    seen.buttonCount = static_cast<int>(box->buttons().size());
    seen.informationIcon = box->icon() == QMessageBox::Information;
    seen.queryIcon = box->icon() == QMessageBox::Question;
    return seen;
}

bool AnswerMessageBox(QWidget* modal, const QString& buttonText)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
        return false;
    }
    if (buttonText.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Escape);
        return true;
    }
    for (QAbstractButton* button : box->buttons()) {
        // Button texts may carry a mnemonic mark: "&OK" is compared as "OK".
        if (button->text().remove('&') == buttonText) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}
