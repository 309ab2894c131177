#pragma once
// The application object: the root window, the event loop, deferred destruction.

#include <memory>
#include <string>

class UI_VisualObject;
class QApplication;

// The process's one application object. The kit's main makes it and calls
// AppMain; tests make one of their own.
class UI_Application {
public:
    // The arguments are the program's; Qt is given only the program's name.
    UI_Application(int argc, char** argv);
    ~UI_Application();
    UI_Application(const UI_Application&) = delete;
    UI_Application& operator=(const UI_Application&) = delete;

    static UI_Application* Instance();

    // Only one root: the event loop runs until it is destroyed.
    void Root(UI_VisualObject* root);
    UI_VisualObject* Root() const { return root; }

    // Shows the root's screen window, then dispatches events until the root
    // has been destroyed.
    int Run();
    // Shows the root's screen window without entering the loop (for Run,
    // and for tests that drive events themselves).
    void ShowRoot();
    // Destroys the root after the current event; Run then returns.
    void End();
    // Destroys the view (and its children) after the current event.
    void Destroy(UI_VisualObject* view);

    // For the kit: the root view is being deleted.
    void RootGone(UI_VisualObject* view);

private:
    // Qt's own argument list: the program's name alone, so that options
    // meant for Qt (-style, -qwindowgeometry, ...) change nothing. It must
    // outlive the QApplication, which keeps a reference to it.
    std::string qtProgramName;
    int qtArgc = 1;
    char* qtArgv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> qt;
    UI_VisualObject* root = nullptr;
};

// The program's entry, called by the kit's main with its application object.
int AppMain(UI_Application* app, int argc, char* argv[]);
