// The menu bar's items and what each of its commands does.
#include "menu_commands.h"

#include "board_window.h"
#include "ui_application.h"
#include "ui_message_box.h"
#include "ui_process.h"

namespace {

// A row with a null text ends the table. The ids tie an item to its row in COMMAND_TABLE, so the
// two must change together.
const UI_MenuItemDescriptor ACTION_MENU[] = {
    {"&Restart", 102, nullptr},
    {"---", 0, nullptr},
    {"&Exit", 100, nullptr},
    {nullptr, 0, nullptr},
};

const UI_MenuItemDescriptor HELP_MENU[] = {
    {"&Help Contents", 110, nullptr},
    {"&General Help", 111, nullptr},
    {"&Keys Help", 112, nullptr},
    {"&Using Help", 113, nullptr},
    {"---", 0, nullptr},
    {"&About Korvane", 114, nullptr},
    {nullptr, 0, nullptr},
};

// Items disabled while the settings dialog runs, in the order of disabling.
constexpr std::int32_t BUSY_WHILE_SETTINGS[] = {10, 101, 114};

} // namespace

// Ids 10 and 11 only open submenus and have no handler; 10 is still needed to disable the whole
// Action menu.
const UI_MenuItemDescriptor MenuCommands::MENU_TABLE[] = {
    {"&Action", 10, ACTION_MENU},
    {"&Settings", 101, nullptr},
    {"&Help", 11, HELP_MENU},
    {nullptr, 0, nullptr},
};

// The constructor looks up each id in the menu bar and uses the item straight away, so a row needs
// a matching menu item. A ninth row also needs the array size raised.
const MenuCommands::CommandRow MenuCommands::COMMAND_TABLE[8] = {
    {101, &MenuCommands::Settings, UI_Command}, {102, &MenuCommands::Restart, UI_Command},
    {100, &MenuCommands::Exit, UI_Command},     {114, &MenuCommands::About, UI_Command},
    {110, &MenuCommands::Help, UI_Command},     {111, &MenuCommands::Help, UI_Command},
    {112, &MenuCommands::Help, UI_Command},     {113, &MenuCommands::Help, UI_Command},
};

MenuCommands::MenuCommands(BoardWindow* window)
    : menuBar(new UI_MenuBar(window, MENU_TABLE)), window(window)
{
    for (const CommandRow& row : COMMAND_TABLE) {
        // The binding carries this object's address, so the object must stay in place while menu
        // events can arrive.
        UI_EventBinding2<MenuCommands> binding(this, row.handler, row.commandId);
        menuBar->Item(row.commandId)->AddBinding(row.eventType, binding);
    }
}

bool MenuCommands::Restart(UI_Event&, std::int32_t)
{
    return window->Restart();
}

bool MenuCommands::Exit(UI_Event&, std::int32_t)
{
    if (UI_MessageBox(" Really quit?", "Confirm exit", window, UI_ButtonsOkCancel, UI_IconQuery) ==
        UI_AnswerOk) {
        UI_Application::Instance()->End();
    }
    return true;
}

// Keeps Restart, Exit, Settings and About out of reach while the dialog runs, also across the
// fresh dialogs that Default opens. The result of ChangeSettings is not needed: the items come
// back after Cancel as well, in reverse order.
bool MenuCommands::Settings(UI_Event&, std::int32_t)
{
    for (std::int32_t id : BUSY_WHILE_SETTINGS) {
        menuBar->Item(id)->Disable();
    }
    window->ChangeSettings();
    for (auto id = std::rbegin(BUSY_WHILE_SETTINGS); id != std::rend(BUSY_WHILE_SETTINGS); ++id) {
        menuBar->Item(*id)->Enable();
    }
    return true;
}

// Serves four menu items and tells them apart by command id. Id 110 matches no case and leaves the
// topic null.
bool MenuCommands::Help(UI_Event&, std::int32_t command)
{
    const char* topic = nullptr;
    switch (command) {
    case 111:
        topic = "General";
        break;
    case 112:
        topic = "Controls";
        break;
    case 113:
        topic = "The Help menu";
        break;
    default:
        break;
    }
    // The list ends at its first null, so without a topic the viewer gets just the name of the
    // help file.
    const char* const arguments[] = {"view.exe", "korvane.inf", topic, nullptr};
    // Whether the viewer started is not our business: the game goes on.
    UI_StartProgram("view.exe", arguments);
    return true;
}

bool MenuCommands::About(UI_Event&, std::int32_t)
{
    return window->About();
}
