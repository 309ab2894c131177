// ChangeSettings from its first dialog to the game it leaves behind.
#include "game_settings.h"
#include "settings_controls.h"
#include "shown_board.h"

#include <functional>
#include <vector>

namespace {

using Step = std::function<void(SettingsControls&)>;

// What the player does in one dialog of the cycle: moves, then a button or
// the frame's close.
Step Moves(int columnArrows, int rowArrows, const char* close)
{
    // The arguments are captured by value because the step runs long after Moves has returned. The
    // bars are moved first, since the button or the close ends the dialog.
    return [=](SettingsControls& c) {
        SettingsControls::Arrows(c.xBar, columnArrows);
        SettingsControls::Arrows(c.yBar, rowArrows);
        // "frame" is a marker for closing the dialog itself; other values are taken as the text of
        // a button.
        if (QString(close) == "frame") {
            c.dialog->close();
        } else {
            c.Press(close);
        }
    };
}

// Fixture for whole runs of the settings cycle. Change fills titles and opened with one entry per
// dialog, and a test that calls it more than once has to clear them in between.
class SettingsCycleTest : public ShownBoard {
protected:
    // Runs ChangeSettings with one step per dialog; notes each dialog's
    // title and the bars' values as it opened.
    void Change(const std::vector<Step>& dialogs)
    {
        std::vector<ModalSteps::Step> steps;
        for (const Step& act : dialogs) {
            steps.push_back([this, act](QWidget* modal) {
                SettingsControls controls(modal);
                ASSERT_TRUE(controls.Complete());
                titles.push_back(modal->windowTitle());
                // The values are read before act runs, because act moves the bars and then ends
                // the dialog.
                opened.push_back(
                    {controls.xBar->value(), controls.yBar->value(), controls.countBar->value()});
                act(controls);
            });
        }
        // The driver has to exist before ChangeSettings is called, since the dialogs open and are
        // answered inside that call.
        ModalSteps driver(steps);
        EXPECT_TRUE(window->ChangeSettings());
        EXPECT_TRUE(driver.Done());
        // Lets pending events, deferred deletions among them, run before the caller checks the
        // board.
        QTest::qWait(0);
    }
    // One miss on the running game, to tell it from a new one.
    void Play()
    {
        // None of FOUR_SATELLITES stands at column 4, row 0, so the click counts as a miss.
        Click(4, 0);
        ASSERT_EQ(peer->Game().Misses(), 1);
    }
    void ExpectRecord(int x, int y, int count)
    {
        EXPECT_EQ(peer->Settings().x, x);
        EXPECT_EQ(peer->Settings().y, y);
        EXPECT_EQ(peer->Settings().count, count);
    }
    void ExpectNewGame(int x, int y, int count)
    {
        const Board& game = peer->Game();
        EXPECT_EQ(game.XSize(), x);
        EXPECT_EQ(game.YSize(), y);
        EXPECT_EQ(game.SatelliteCount(), count);
        EXPECT_EQ(game.Misses(), 0);
        // The lattice has one circle per point, so a 9 x 7 game has 63.
        EXPECT_EQ(peer->Circles().Size(), x * y);
    }
    // Holds only after Show and Play: it looks for their 9 x 7 board with the one miss at (4, 0).
    void ExpectSameGame()
    {
        EXPECT_EQ(peer->Game().XSize(), 9);
        EXPECT_EQ(peer->Game().YSize(), 7);
        EXPECT_EQ(peer->Game().Misses(), 1);
        EXPECT_TRUE(peer->Game().IsChecked(4, 0));
    }

    std::vector<QString> titles;
    std::vector<std::vector<int>> opened;
};

TEST_F(SettingsCycleTest, OkWithoutMovingStartsANewGameAtTheSameSize)
{
    Show(FOUR_SATELLITES);
    Play();
    // The size stays the same here, so the miss count going from 1 back to 0 is what shows that a
    // new game began.
    Change({Moves(0, 0, "OK")});
    ExpectRecord(9, 7, 4);
    ExpectNewGame(9, 7, 4);
    EXPECT_EQ(titles, std::vector<QString>{"Settings!"});
}

TEST_F(SettingsCycleTest, OkAfterMovingStartsANewGameLaidOutAndDrawnAtTheNewSize)
{
    Show(FOUR_SATELLITES);
    Play();
    const QImage before = Picture();
    // Two arrows forward and two back take 9 x 7 to 11 x 5. The bound there is 55 / 2 + 1 = 28, so
    // the 4 satellites stay.
    Change({Moves(2, -2, "OK")});
    ExpectRecord(11, 5, 4);
    ExpectNewGame(11, 5, 4);
    // The ring of the last circle of the new lattice is drawn.
    const UI_Point corner = Centre(10, 4);
    // Column 10 doesn't exist on the old board, whose columns end at 8. The pixel one radius right
    // of the centre lies on the ring.
    EXPECT_NE(peer->Picture().pixel(corner.XCoord() + Radius(), corner.YCoord()), BACKGROUND_RGB);
    EXPECT_NE(Picture(), before);
}

TEST_F(SettingsCycleTest, EachEndingOfTheCycleSettlesTheRecordAndTheGame)
{
    struct Case {
        const char* name;
        std::vector<Step> dialogs;
        bool newGame;
        std::vector<int> record;
    };
    // Cancel brings back the record from before the first dialog, 12, 8, 10, even after several
    // Defaults, and keeps the game. Closing the frame counts like OK: 12 - 3 = 9 columns, 8 + 2 =
    // 10 rows and the 10 satellites unchanged.
    const Case cases[] = {
        {"Cancel after moving", {Moves(3, 2, "Cancel")}, false, {12, 8, 10}},
        {"Default, then OK", {Moves(3, 2, "Default"), Moves(0, 0, "OK")}, true, {9, 7, 4}},
        {"Default, then Cancel",
         {Moves(3, 2, "Default"), Moves(1, 1, "Cancel")},
         false,
         {12, 8, 10}},
        {"Default three times, then Cancel",
         {Moves(3, 2, "Default"), Moves(1, 0, "Default"), Moves(0, 1, "Default"),
          Moves(0, 0, "Cancel")},
         false,
         {12, 8, 10}},
        {"the frame closed after moving", {Moves(-3, 2, "frame")}, true, {9, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(FOUR_SATELLITES);
        // The record is made to differ from the running 9 x 7 game, so that a restored record can
        // be told from the game's own size and from the defaults.
        peer->Settings() = GameSettings(12, 8, 10);
        Play();
        titles.clear();
        opened.clear();
        Change(c.dialogs);
        ExpectRecord(c.record[0], c.record[1], c.record[2]);
        if (c.newGame) {
            ExpectNewGame(c.record[0], c.record[1], c.record[2]);
        } else {
            ExpectSameGame();
        }
        // Equal sizes show that no dialog was missing or extra, and the loop below relies on them.
        ASSERT_EQ(titles.size(), c.dialogs.size());
        for (std::size_t i = 0; i < titles.size(); ++i) {
            EXPECT_EQ(titles[i], "Settings!");
            // The first dialog opens on the record, every later one on 9, 7, 4.
            const std::vector<int> start =
                i == 0 ? std::vector<int>{12, 8, 10} : std::vector<int>{9, 7, 4};
            EXPECT_EQ(opened[i], start);
        }
        // The next case shows a window of its own. The pointer is cleared so that TearDown doesn't
        // delete the last window a second time.
        delete window;
        window = nullptr;
        QTest::qWait(0);
    }
}

} // namespace
