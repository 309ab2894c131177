// The menu bar's items and each of its commands, chosen as a player does.
#include "menu_commands.h"
#include "modal_answer.h"
#include "program_record.h"
#include "settings_controls.h"
#include "shown_board.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <memory>

namespace {

using Arguments = std::vector<std::string>;

// Adds the menu to the shown board. Items are found by their text and clicked with the mouse, so a
// test passes through the same path of events as a player.
class MenuCommandsTest : public ShownBoard {
protected:
    void ShowWithMenu()
    {
        Show(FOUR_SATELLITES);
        // The commands attach to a window that must already exist, so Show comes first. The wait
        // that follows ensures there is a visible bar to click on.
        commands = std::make_unique<MenuCommands>(window);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Bar()->isVisible(); }, 2000));
    }
    QMenuBar* Bar() { return window->Frame()->menuBar(); }
    // The text must match in full, including the & that marks the shortcut letter; the result is
    // null when no item has it.
    QAction* BarAction(const QString& text)
    {
        for (QAction* a : Bar()->actions()) {
            if (a->text() == text) {
                return a;
            }
        }
        return nullptr;
    }
    static QAction* MenuAction(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions()) {
            if (a->text() == text) {
                return a;
            }
        }
        return nullptr;
    }
    // Chooses an item as a player does: the bar item, then the submenu's.
    void Choose(const QString& barText, const QString& itemText = {})
    {
        // A failed assertion in this helper leaves only Choose and not the calling test, which
        // goes on with its own checks.
        ASSERT_TRUE(::ClickBarItem(Bar(), BarAction(barText)));
        // Without an item text the submenu stays open, and the caller has to close it.
        if (itemText.isEmpty()) {
            return;
        }
        QMenu* open = OpenMenu();
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(::ClickMenuItem(open, MenuAction(open, itemText)));
    }
    std::vector<bool> BusyItemsEnabled()
    {
        // The order is Action, Settings, About; the vectors the tests compare with rely on it.
        // About is reached through the Help submenu, since Help itself is not one of the three.
        return {BarAction("&Action")->isEnabled(), BarAction("&Settings")->isEnabled(),
                MenuAction(BarAction("&Help")->menu(), "&About Korvane")->isEnabled()};
    }

    // As a member of the derived fixture it is destroyed before the members of ShownBoard.
    std::unique_ptr<MenuCommands> commands;
};

TEST_F(MenuCommandsTest, TheBarHoldsTheItemsOfTheTable)
{
    ShowWithMenu();
    struct Row {
        QString text;
        std::vector<QString> submenu; // "---" a separator
    };
    const Row rows[] = {
        {"&Action", {"&Restart", "---", "&Exit"}},
        {"&Settings", {}},
        {"&Help",
         {"&Help Contents", "&General Help", "&Keys Help", "&Using Help", "---", "&About Korvane"}},
    };
    const QList<QAction*> bar = Bar()->actions();
    // The count is asserted before the loop indexes the actions.
    ASSERT_EQ(bar.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar[i]->text(), rows[i].text);
        std::vector<QString> seen;
        // An item without a submenu leaves the list empty, which is what the row for Settings
        // expects.
        if (bar[i]->menu() != nullptr) {
            for (QAction* a : bar[i]->menu()->actions()) {
                seen.push_back(a->isSeparator() ? "---" : a->text());
            }
        }
        EXPECT_EQ(seen, rows[i].submenu) << rows[i].text.toStdString();
    }

    // The table's order is not that of the menus. Ids and handlers are matched by position: row 0
    // pairs 101 with Settings, and rows 4 to 7, ids 110 to 113, all share the Help handler.
    const std::vector<std::int32_t> ids = {101, 102, 100, 114, 110, 111, 112, 113};
    const MenuCommands::Handler handlers[] = {
        &MenuCommands::Settings, &MenuCommands::Restart, &MenuCommands::Exit, &MenuCommands::About,
        &MenuCommands::Help,     &MenuCommands::Help,    &MenuCommands::Help, &MenuCommands::Help};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(MenuCommands::COMMAND_TABLE[i].commandId, ids[i]);
        EXPECT_TRUE(MenuCommands::COMMAND_TABLE[i].handler == handlers[i]) << i;
        EXPECT_EQ(MenuCommands::COMMAND_TABLE[i].eventType, 37);
    }
}

TEST_F(MenuCommandsTest, BarItemsWithASubmenuOnlyOpenIt)
{
    ShowWithMenu();
    // The recorder is in place before any item is chosen, so that a viewer started by a mere bar
    // click would be noticed.
    RecordingProgram viewer("view.exe");
    for (const char* text : {"&Action", "&Help"}) {
        Choose(text);
        QMenu* open = OpenMenu();
        EXPECT_EQ(open, BarAction(text)->menu());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // The open submenu is closed before the next turn, which would otherwise find it in the
        // way of its click.
        open->close();
    }
    // A viewer runs as a process of its own and would leave its record late, so an empty list
    // means something only after a pause.
    QTest::qWait(100);
    EXPECT_TRUE(viewer.Runs().empty());
    EXPECT_EQ(peer->Game().Misses(), 0);
}

TEST_F(MenuCommandsTest, RestartStartsANewGameAtTheSameSize)
{
    ShowWithMenu();
    // A miss is made first so that the restart has something to reset.
    Click(4, 0);
    ASSERT_EQ(peer->Game().Misses(), 1);
    Choose("&Action", "&Restart");
    EXPECT_EQ(peer->Game().Misses(), 0);
    EXPECT_FALSE(peer->Game().IsChecked(4, 0));
    EXPECT_EQ(BusyItemsEnabled(), (std::vector<bool>{true, true, true}));
}

TEST_F(MenuCommandsTest, ExitAsksAndCancelLetsTheGameGoOn)
{
    ShowWithMenu();
    Click(4, 0);
    MessageBoxSeen seen;
    // Choose does not come back until the box is answered, so the answer is prepared beforehand.
    ModalAnswer answer([&](QWidget* box) {
        seen = ReadMessageBox(box);
        AnswerMessageBox(box, "Cancel");
    });
    Choose("&Action", "&Exit");
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(seen.caption, "Confirm exit");
    EXPECT_EQ(seen.text, " Really quit?");
    EXPECT_EQ(seen.buttonCount, 2);
    EXPECT_TRUE(seen.queryIcon);
    // Destroying a window may be put off to the event loop; the pause gives it time to happen
    // before the root is checked.
    QTest::qWait(50);
    EXPECT_EQ(UI_Application::Instance()->Root(), window);
    EXPECT_EQ(peer->Game().Misses(), 1);
}

TEST_F(MenuCommandsTest, ExitWithOkDestroysTheWindowAfterTheCommand)
{
    ShowWithMenu();
    ModalAnswer answer([&](QWidget* box) { AnswerMessageBox(box, "OK"); });
    Choose("&Action", "&Exit");
    EXPECT_TRUE(answer.Answered());
    EXPECT_TRUE(
        QTest::qWaitFor([] { return UI_Application::Instance()->Root() == nullptr; }, 2000));
    // The window no longer exists, so the fixture's pointer must not go on naming it.
    window = nullptr;
}

TEST_F(MenuCommandsTest, AboutShowsTheAboutBox)
{
    ShowWithMenu();
    MessageBoxSeen seen;
    ModalAnswer answer([&](QWidget* box) {
        seen = ReadMessageBox(box);
        AnswerMessageBox(box, "OK");
    });
    Choose("&Help", "&About Korvane");
    EXPECT_EQ(seen.caption, "About Korvane");
    EXPECT_EQ(seen.text, "            Korvane\n");
}

TEST_F(MenuCommandsTest, SettingsDisablesThreeItemsWhileTheDialogRuns)
{
    struct Case {
        const char* name;
        // One step for each modal dialog in turn. Default takes two steps, as a further dialog has
        // to be answered with OK after it.
        std::vector<std::function<void(SettingsControls&)>> dialogs;
    };
    const Case cases[] = {
        {"OK", {[](SettingsControls& c) { c.Press("OK"); }}},
        {"Cancel", {[](SettingsControls& c) { c.Press("Cancel"); }}},
        {"Default, then OK",
         {[](SettingsControls& c) { c.Press("Default"); },
          [](SettingsControls& c) { c.Press("OK"); }}},
        {"its frame", {[](SettingsControls& c) { c.dialog->close(); }}},
    };
    ShowWithMenu();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<ModalSteps::Step> steps;
        std::vector<std::vector<bool>> enabledMeanwhile;
        bool mainStayed = false;
        for (const auto& act : k.dialogs) {
            // The step is stored now and runs later, when its dialog is open, so it keeps its own
            // copy of act. The locals it refers to live until the end of this case, after the
            // driver has finished.
            steps.push_back([&, act](QWidget* modal) {
                enabledMeanwhile.push_back(BusyItemsEnabled());
                // Neither the bar nor the frame answers the player now.
                ::ClickBarItem(Bar(), BarAction("&Settings"));
                window->Frame()->close();
                QTest::qWait(20);
                // Three signs that the attempts had no effect: the frame is still visible, the
                // window is still the root, and the active dialog is the same one, so no second
                // dialog was opened.
                mainStayed = window->Frame()->isVisible() &&
                             UI_Application::Instance()->Root() == window &&
                             QApplication::activeModalWidget() == modal;
                // This comes last because it ends the dialog; everything to be seen while it runs
                // has been noted by then.
                act(*std::make_unique<SettingsControls>(modal));
            });
        }
        ModalSteps driver(steps);
        // Returns once the dialogs are over, so the driver's result and the collected states are
        // complete on the next line.
        Choose("&Settings");
        EXPECT_TRUE(driver.Done());
        for (const auto& enabled : enabledMeanwhile) {
            EXPECT_EQ(enabled, (std::vector<bool>{false, false, false}));
        }
        EXPECT_TRUE(mainStayed);
        EXPECT_EQ(BusyItemsEnabled(), (std::vector<bool>{true, true, true}));
        EXPECT_TRUE(BarAction("&Help")->isEnabled());
        // Lets pending events run before the next case opens its dialog.
        QTest::qWait(0);
    }
}

TEST_F(MenuCommandsTest, HelpStartsTheViewerWithTheFileAndTheTopic)
{
    ShowWithMenu();
    RecordingProgram viewer("view.exe");
    struct Case {
        const char* item;
        Arguments arguments;
    };
    const Case cases[] = {
        {"&Help Contents", {"view.exe", "korvane.inf"}},
        {"&General Help", {"view.exe", "korvane.inf", "General"}},
        {"&Keys Help", {"view.exe", "korvane.inf", "Controls"}},
        {"&Using Help", {"view.exe", "korvane.inf", "The Help menu"}},
    };
    std::size_t runs = 0;
    for (const Case& c : cases) {
        // Each item is chosen twice to show that an earlier run does not keep the viewer from
        // starting again.
        for (int twice = 0; twice < 2; ++twice) {
            Choose("&Help", c.item);
            ++runs;
            // The count runs on across the cases, up to 4 * 2 = 8, and each run is awaited before
            // the next choice.
            ASSERT_TRUE(viewer.WaitForRuns(runs)) << c.item;
        }
        std::vector<Arguments> seen = viewer.Runs();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), c.arguments), 2) << c.item;
    }
    EXPECT_EQ(viewer.Runs().size(), 8u);
    EXPECT_EQ(UI_Application::Instance()->Root(), window);
}

TEST_F(MenuCommandsTest, HelpWithoutAViewerDoesNothing)
{
    ShowWithMenu();
    Click(4, 0);
    const std::string empty = EmptyPathFolder();
    // The value is copied into a string because the pointer from getenv may not outlive the setenv
    // below.
    const std::string oldPath = std::getenv("PATH");
    setenv("PATH", empty.c_str(), 1);
    Choose("&Help", "&General Help");
    QTest::qWait(50);
    // The old path is put back before the checks, so even a failing one leaves the later tests
    // with a usable PATH.
    setenv("PATH", oldPath.c_str(), 1);
    std::filesystem::remove_all(empty);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(peer->Game().Misses(), 1);
    EXPECT_EQ(UI_Application::Instance()->Root(), window);
}

TEST_F(MenuCommandsTest, ManyHelpCommandsLeaveNoZombie)
{
    ShowWithMenu();
    RecordingProgram viewer("view.exe");
    for (int i = 0; i < 12; ++i) {
        Choose("&Help", "&Help Contents");
    }
    // All twelve viewers must have run first; counting earlier could find no zombies simply
    // because the children had not yet ended.
    ASSERT_TRUE(viewer.WaitForRuns(12));
    // A child that has ended remains a zombie until its parent collects it, which may happen a
    // little later, so the count is polled until it reaches zero.
    EXPECT_TRUE(QTest::qWaitFor([] { return ZombieChildren() == 0; }, 5000));
}

} // namespace
