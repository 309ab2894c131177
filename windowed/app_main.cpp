#include "board_window.h"
#include "ui_application.h"

int AppMain(UI_Application* app, int, char*[])
{
    auto* window = new BoardWindow;
    app->Root(window);

    // The menu bar and its command bindings are built here, on the window,
    // by an object that lives on this stack while the loop runs.

    // Returns once the window has been destroyed, which deletes it.
    app->Run();
    return 0;
}
