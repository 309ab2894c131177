// The application object over a QApplication of its own.
#include "ui_application.h"

#include "pending_destroy.h"
#include "qt_convert.h"
#include "ui_visual_object.h"

#include <QApplication>
#include <QEventLoop>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// Keeps the root view and a list of views whose deletion waits until the current event is done.
// Destroy appends to that list and posts one flush, which deletes the views in the order they were
// handed over. When the root goes, RootGone stops the loop that Run is blocked in. The list and
// the loop pointer are file-wide, not per object.
UI_Application* instance = nullptr;
QEventLoop* runLoop = nullptr;
std::vector<UI_VisualObject*> pending;
bool flushQueued = false;

void DestroyPending()
{
    flushQueued = false;
    // Each view leaves the list before its delete, so a destructor that calls Destroy or
    // ForgetPendingDestroy finds the list consistent; views added meanwhile go in this same loop.
    while (!pending.empty()) {
        UI_VisualObject* view = pending.front();
        pending.erase(pending.begin());
        delete view;
    }
}

} // namespace

void ForgetPendingDestroy(UI_VisualObject* view)
{
    pending.erase(std::remove(pending.begin(), pending.end(), view), pending.end());
}

UI_Application::UI_Application(int argc, char** argv)
    : qtProgramName(argc > 0 && argv[0] != nullptr ? argv[0] : "")
{
    qtArgv[0] = qtProgramName.data();
    qt = std::make_unique<QApplication>(qtArgc, qtArgv);
    instance = this;
    // The loop ends when the root is destroyed, not when windows close.
    qt->setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();
}

UI_Application::~UI_Application()
{
    // Views go before the QApplication that their widgets need. If the flush already deleted the
    // root, RootGone has nulled the pointer and the next delete does nothing.
    DestroyPending();
    delete root;
    instance = nullptr;
    qt.reset();
}

UI_Application* UI_Application::Instance()
{
    return instance;
}

void UI_Application::Root(UI_VisualObject* view)
{
    if (root == nullptr) {
        root = view;
    }
}

void UI_Application::ShowRoot()
{
    if (root == nullptr) {
        return;
    }
    QWidget* frame = root->Widget()->window();
    frame->show();
    frame->raise();
    frame->activateWindow();
}

int UI_Application::Run()
{
    ShowRoot();
    if (root != nullptr) {
        QEventLoop loop;
        runLoop = &loop;
        loop.exec();
        runLoop = nullptr;
    }
    return 0;
}

void UI_Application::End()
{
    if (root != nullptr) {
        Destroy(root);
    }
}

void UI_Application::Destroy(UI_VisualObject* view)
{
    // A view listed twice would be deleted twice.
    if (view == nullptr || std::find(pending.begin(), pending.end(), view) != pending.end()) {
        return;
    }
    pending.push_back(view);
    if (!flushQueued) {
        flushQueued = true;
        // Queued: runs once the event being handled is done.
        QMetaObject::invokeMethod(qt.get(), DestroyPending, Qt::QueuedConnection);
    }
}

void UI_Application::RootGone(UI_VisualObject* view)
{
    if (view != root) {
        return;
    }
    root = nullptr;
    if (runLoop != nullptr) {
        runLoop->quit();
    }
}
