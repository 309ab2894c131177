#pragma once

// The main window's menu bar and the handlers of its commands.

#include "ui_menu.h"

#include <cstdint>

class BoardWindow;
class UI_Event;

// The main window's menu bar and its commands.
class MenuCommands {
public:
    using Handler = bool (MenuCommands::*)(UI_Event&, std::int32_t);
    struct CommandRow {
        std::int32_t commandId;
        Handler handler;
        std::int32_t eventType;
    };

    static const UI_MenuItemDescriptor MENU_TABLE[];
    static const CommandRow COMMAND_TABLE[8];

    // Builds the menu bar on the window and binds the commands to this object,
    // which must live while the event loop runs.
    explicit MenuCommands(BoardWindow* window);

    bool Restart(UI_Event& event, std::int32_t command);
    bool Exit(UI_Event& event, std::int32_t command);
    bool Settings(UI_Event& event, std::int32_t command);
    bool Help(UI_Event& event, std::int32_t command);
    bool About(UI_Event& event, std::int32_t command);

private:
    UI_MenuBar* menuBar;
    BoardWindow* window;
};
