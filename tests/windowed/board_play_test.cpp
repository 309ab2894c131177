// Mouse play on the shown main window, a won game, Restart and About.
#include "modal_answer.h"
#include "shown_board.h"

using BoardPlay = ShownBoard;

TEST_F(BoardPlay, OnlyAPressStrictlyInsideACircleActs)
{
    Show(FOUR_SATELLITES);
    const UI_Point c = Centre(4, 0);
    const int r = Radius();
    const QImage before = Picture();
    const UI_Rectangle status = peer->StatusRect();
    // With the centre at (300, 40) and radius 12, the points on the outline are (312, 40) and
    // (300, 28), the one outside is (313, 40), and (330, 40) is halfway to the next circle.
    for (const UI_Point& p : {UI_Point(c.XCoord() + r, c.YCoord()),     // on the outline
                              UI_Point(c.XCoord(), c.YCoord() - r),     // on the outline
                              UI_Point(c.XCoord() + r + 1, c.YCoord()), // outside
                              UI_Point(c.XCoord() + 30, c.YCoord()),    // between circles
                              UI_Point(status.Left() + 5, status.Top() + 5)}) {
        ClickAt(p);
        ClickAt(p, Qt::RightButton);
    }
    EXPECT_FALSE(peer->Game().IsChecked(4, 0));
    EXPECT_FALSE(peer->Game().IsMarked(4, 0));
    EXPECT_EQ(peer->Game().Misses(), 0);
    EXPECT_EQ(Picture(), before);

    // One pixel inside the outline, column 311, is enough for the press to act; together with the
    // refusals above this pins the boundary to a strict comparison.
    ClickAt(UI_Point(c.XCoord() + r - 1, c.YCoord()));
    EXPECT_TRUE(peer->Game().IsChecked(4, 0));
    EXPECT_EQ(peer->Game().Misses(), 1);
}

TEST_F(BoardPlay, ButtonsCheckAndMarkAndRefusalsRepaintUnchanged)
{
    Show(FOUR_SATELLITES);
    Board& game = peer->Game();
    Click(5, 0, Qt::RightButton);
    EXPECT_TRUE(game.IsMarked(5, 0));
    // The middle button works on the same mark as the right one: it removes what the right button
    // set, and the next press sets it again with modifier keys held.
    Click(5, 0, Qt::MiddleButton);
    EXPECT_FALSE(game.IsMarked(5, 0));
    Click(5, 0, Qt::MiddleButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(game.IsMarked(5, 0));

    QImage before = Picture();
    Click(5, 0); // a marked vertex cannot be checked
    EXPECT_FALSE(game.IsChecked(5, 0));
    EXPECT_EQ(game.Misses(), 0);
    EXPECT_EQ(Picture(), before);

    // The mark has to go first, because the check that follows would be refused as the one above
    // was.
    Click(5, 0, Qt::RightButton);
    Click(5, 0, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(game.IsChecked(5, 0));
    EXPECT_EQ(game.Misses(), 1);
    // The reference picture is taken again since the check has changed the board; the refusals
    // below are compared with this state.
    before = Picture();
    Click(5, 0, Qt::RightButton); // a checked vertex cannot be marked
    Click(5, 0);                  // nor checked again
    EXPECT_FALSE(game.IsMarked(5, 0));
    EXPECT_EQ(game.Misses(), 1);
    EXPECT_EQ(Picture(), before);

    // If both presses acted, the second would take the mark off again, so a mark that remains
    // shows that just one did.
    QTest::mouseDClick(peer->Handle(), Qt::RightButton, {}, peer->InFrame(Centre(6, 0)));
    EXPECT_TRUE(game.IsMarked(6, 0)); // the second press of a double click is no press
}

TEST_F(BoardPlay, AWonGameIsCongratulatedThenANewGameStarts)
{
    std::vector<long> placement = FOUR_SATELLITES;
    // The second placement must be in the script before play begins, because the next game is
    // placed within the very click that wins this one.
    placement.insert(placement.end(), {1, 1, 2, 2, 3, 3, 4, 4}); // the next game
    Show(placement);
    Click(4, 1); // one miss
    Click(2, 3);
    Click(6, 3);
    Click(0, 0);
    EXPECT_EQ(peer->Game().SatellitesLeft(), 1);

    MessageBoxSeen seen;
    int leftWhileOpen = -1;
    bool clickBlocked = false;
    // The answer must be set up before the winning click: that click returns only once the box has
    // been closed.
    ModalAnswer answer([&](QWidget* box) {
        seen = ReadMessageBox(box);
        // Read while the box is open, this tells the order of events: 0 means the finished game is
        // still in place, whereas a new one would show 4.
        leftWhileOpen = peer->Game().SatellitesLeft();
        Click(7, 0); // the box is modal: the board takes no click
        clickBlocked = !peer->Game().IsChecked(7, 0);
        AnswerMessageBox(box, "OK");
    });
    Click(8, 6);
    EXPECT_TRUE(answer.Answered());
    EXPECT_FALSE(answer.TimedOut());
    EXPECT_EQ(seen.text, "CONGRATULATIONS!\n\nYou found the 4 satellite(s) after 1 misses.");
    EXPECT_EQ(seen.caption, "Hey, you made it!");
    EXPECT_EQ(seen.buttonCount, 1);
    EXPECT_TRUE(seen.informationIcon);
    EXPECT_EQ(leftWhileOpen, 0);
    EXPECT_TRUE(clickBlocked);

    const Board& game = peer->Game();
    EXPECT_EQ(game.XSize(), 9);
    EXPECT_EQ(game.YSize(), 7);
    // Four satellites to find and no misses, with satellites at (1, 1) to (4, 4), can only be the
    // second placement.
    EXPECT_EQ(game.SatellitesLeft(), 4);
    EXPECT_EQ(game.Misses(), 0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(game.HasSatellite(i, i));
    }
    EXPECT_FALSE(game.IsChecked(8, 6));
    // The last vertex found and the one missed must both look untouched, which shows that the new
    // game was painted as well as started.
    EXPECT_EQ(Look(8, 6).ring, WHITE_RGB);
    EXPECT_EQ(Look(4, 1).disc, BACKGROUND_RGB);
}

TEST_F(BoardPlay, OneByOneBoardIsWonWithTheFirstPress)
{
    Show({0, 0, 0, 0, 0, 0});
    peer->Settings().x = 1;
    peer->Settings().y = 1;
    peer->Settings().count = 1;
    // Restart takes the size and the count from the settings record, so the three fields are
    // written before it.
    ASSERT_TRUE(window->Restart());
    ASSERT_EQ(peer->Circles().Size(), 1);
    // A single column lies in the middle: 600 / 2 = 300.
    EXPECT_EQ(Centre(0, 0), UI_Point(300, 160));
    EXPECT_EQ(Look(0, 0).ring, WHITE_RGB);

    QString text;
    ModalAnswer answer([&](QWidget* box) {
        text = ReadMessageBox(box).text;
        AnswerMessageBox(box, "");
    });
    Click(0, 0);
    EXPECT_FALSE(answer.TimedOut());
    EXPECT_EQ(text, "CONGRATULATIONS!\n\nYou found the 1 satellite(s) after 0 misses.");
    EXPECT_EQ(peer->Game().XSize(), 1);
    EXPECT_EQ(peer->Game().YSize(), 1);
    // One satellite to find on an unchecked vertex shows that a new game has begun at the same
    // size, since the won one had none left.
    EXPECT_EQ(peer->Game().SatellitesLeft(), 1);
    EXPECT_FALSE(peer->Game().IsChecked(0, 0));
}

TEST_F(BoardPlay, RestartPlacesAnewAndRepaintsAtOnce)
{
    std::vector<long> placement = FOUR_SATELLITES;
    placement.insert(placement.end(), {1, 1, 2, 2, 3, 3, 4, 4});
    Show(placement);
    Click(4, 1);
    Click(2, 3);
    Click(5, 5, Qt::RightButton);
    EXPECT_TRUE(window->Restart());
    EXPECT_EQ(peer->Game().Misses(), 0);
    EXPECT_EQ(peer->Game().SatellitesLeft(), 4);
    // (3, 3) belongs only to the second placement and (2, 3) only to the first, so the pair of
    // checks tells a new placement from a mere reset of the counters.
    EXPECT_TRUE(peer->Game().HasSatellite(3, 3));
    EXPECT_FALSE(peer->Game().HasSatellite(2, 3));
    // One vertex of each kind the old game left behind: a miss, a find and a mark.
    for (const auto& [x, y] : {std::pair{4, 1}, {2, 3}, {5, 5}}) {
        EXPECT_EQ(Look(x, y).disc, BACKGROUND_RGB); // without waiting for a paint
        EXPECT_EQ(Look(x, y).ring, WHITE_RGB);
    }
}

TEST_F(BoardPlay, AboutShowsOneLineAndLeavesTheGame)
{
    Show(FOUR_SATELLITES);
    Click(4, 1);
    MessageBoxSeen seen;
    ModalAnswer answer([&](QWidget* box) {
        seen = ReadMessageBox(box);
        AnswerMessageBox(box, "OK");
    });
    EXPECT_TRUE(window->About());
    EXPECT_FALSE(answer.TimedOut());
    EXPECT_EQ(seen.text, "            Korvane\n");
    EXPECT_EQ(seen.caption, "About Korvane");
    EXPECT_EQ(seen.buttonCount, 1);
    EXPECT_TRUE(seen.informationIcon);
    // The miss made before the box opened must still stand, so the box has neither restarted nor
    // altered the game.
    EXPECT_TRUE(peer->Game().IsChecked(4, 1));
    EXPECT_EQ(peer->Game().Misses(), 1);
}

TEST_F(BoardPlay, ClosingTheFrameDestroysTheWindow)
{
    Show(FOUR_SATELLITES);
    window->Frame()->close();
    // The window is not touched after the close; its end is seen from the application losing its
    // root, which may take a few turns of the event loop.
    EXPECT_TRUE(
        QTest::qWaitFor([] { return UI_Application::Instance()->Root() == nullptr; }, 2000));
}
