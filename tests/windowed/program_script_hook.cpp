// Preloaded into the built korvane by the program tests: plays a short script
// of player input from a timer once the window is up, and writes what it saw
// to the file named by KORVANE_SCRIPT_REPORT. The program itself is as built.
//
// Scripts (KORVANE_SCRIPT): "exit-ok" chooses Exit and answers OK;
// "exit-cancel" answers Cancel, checks that the game goes on, then closes
// the frame; "close" closes the frame.
#include "real_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Report(const QString& line)
{
    const char* file = std::getenv("KORVANE_SCRIPT_REPORT");
    if (std::FILE* out = file != nullptr ? std::fopen(file, "a") : nullptr) {
        std::fprintf(out, "%s\n", line.toUtf8().constData());
        std::fclose(out);
    }
}

QMainWindow* MainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* frame = qobject_cast<QMainWindow*>(w);
        if (frame != nullptr && frame->isVisible() && frame->windowTitle() == "Korvane") {
            return frame;
        }
    }
    return nullptr;
}

QAction* ActionNamed(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* a : actions) {
        if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

// The script, one step per tick; a step answers false to be tried again.
class Script {
public:
    explicit Script(std::string name) : name(std::move(name)) {}

    void Tick()
    {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Answer(box);
            return;
        }
        QMainWindow* frame = MainWindow();
        if (frame == nullptr) {
            return;
        }
        switch (stage) {
        case 0:
            if (!frame->windowHandle()->isExposed() || ++ticks < 4) {
                break;
            }
            if (name == "close") {
                Report("window shown");
                stage = 9;
            } else if (ClickBarItem(frame->menuBar(),
                                    ActionNamed(frame->menuBar()->actions(), "&Action"))) {
                Report("window shown");
                stage = 1;
            }
            break;
        case 1:
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                stage = 2;
                // From a timer of its own: the box's modal loop fires no
                // timer whose handler is still running, and this one must
                // go on ticking to answer it.
                QTimer::singleShot(0, menu, [menu] {
                    ClickMenuItem(menu, ActionNamed(menu->actions(), "&Exit"));
                });
            }
            break;
        case 2:
            if (++waited > 10) { // half a second on, the window still there
                Report("still running");
                stage = 9;
            }
            break;
        case 9:
            Report("closing the frame");
            stage = 10;
            frame->close();
            break;
        default:
            break;
        }
    }

private:
    void Answer(QMessageBox* box)
    {
        Report("box: " + box->windowTitle() + "|" + box->text());
        const QString press = name == "exit-ok" ? "OK" : "Cancel";
        for (QAbstractButton* button : box->buttons()) {
            if (button->text().remove('&') == press) {
                Report("pressing " + press);
                Click(button);
                return;
            }
        }
    }

    std::string name;
    int stage = 0;
    int waited = 0;
    int ticks = 0;
};

void StartScript()
{
    const char* name = std::getenv("KORVANE_SCRIPT");
    if (name == nullptr) {
        return;
    }
    auto* timer = new QTimer(QCoreApplication::instance());
    auto* script = new Script(name);
    QObject::connect(timer, &QTimer::timeout, [script] { script->Tick(); });
    QObject::connect(timer, &QObject::destroyed, [script] { delete script; });
    timer->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartScript)
