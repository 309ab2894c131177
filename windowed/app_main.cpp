// korvane's start: the main window with its menu bar, run until the window is destroyed.
#include "board_window.h"
#include "menu_commands.h"
#include "ui_application.h"

int AppMain(UI_Application* app, int, char*[])
{
    auto* window = new BoardWindow;
    app->Root(window);

    // The menu bar and its command bindings, bound to an object that lives
    // on this stack while the loop runs.
    MenuCommands commands(window);

    // Returns once the window has been destroyed, which deletes it.
    app->Run();
    return 0;
}
