// Tests of the scroll bar: what its listeners hear, and when.
#include "real_input.h"
#include "test_view.h"
#include "ui_scrollbar.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Notes the bar's position each time the bar calls its listeners.
struct Listener {
    UI_HScrollBar* bar = nullptr;
    std::vector<long> heard;
    bool Heard()
    {
        const CL_Interval model = bar->Model();
        EXPECT_EQ(model.Low(), model.High());
        heard.push_back(model.Low());
        return false; // ignored by the bar
    }
};

class KitScrollBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        view = new TestView();
        bar = new UI_HScrollBar(view, UI_Rectangle(50, 55, 200, 20), 10);
        listener.bar = bar;
        bar->ClientSet().Add(CL_Binding0<Listener>(&listener, &Listener::Heard));
        ASSERT_TRUE(ShowAsRoot(view));
    }
    void TearDown() override
    {
        delete view;
        QTest::qWait(0);
    }
    QScrollBar* QtBar() { return qobject_cast<QScrollBar*>(bar->Widget()); }
    // Clicks arrows and page areas in 1..25, each from a position of its own.
    void ExpectEveryStepHeard()
    {
        struct Case {
            long from;
            QStyle::SubControl part;
            long to;
        };
        const Case cases[] = {
            {9, QStyle::SC_ScrollBarAddLine, 10},  {9, QStyle::SC_ScrollBarSubLine, 8},
            {25, QStyle::SC_ScrollBarAddLine, 25}, {1, QStyle::SC_ScrollBarSubLine, 1},
            {10, QStyle::SC_ScrollBarAddPage, 20}, {14, QStyle::SC_ScrollBarSubPage, 4},
            {20, QStyle::SC_ScrollBarAddPage, 25}, {6, QStyle::SC_ScrollBarSubPage, 1},
        };
        bar->Range(CL_Interval(1, 25));
        for (const Case& c : cases) {
            bar->Model(CL_Interval(c.from, c.from));
            listener.heard.clear();
            ClickScrollPart(QtBar(), c.part);
            EXPECT_EQ(bar->Model(), CL_Interval(c.to, c.to)) << c.from << " part " << c.part;
            // The step, then the end of the scroll action at the mouse release.
            EXPECT_EQ(listener.heard, (std::vector<long>{c.to, c.to}))
                << c.from << " part " << c.part;
        }
    }
    // Opens the bar's context menu at the place and chooses the item; false
    // when the menu or the item did not show.
    bool ChooseFromContextMenu(const QPoint& place, const QString& item)
    {
        bool chosen = false;
        // The menu runs its own loop inside the press: choose from a timer,
        // and close it whatever happens, so that a failure cannot hang the
        // test.
        QTimer::singleShot(100, [&] {
            QMenu* menu = OpenMenu();
            if (menu == nullptr) {
                return;
            }
            for (QAction* action : menu->actions()) {
                if (action->text() == item) {
                    chosen = ClickMenuItem(menu, action);
                }
            }
            menu->close();
        });
        ClickAt(QtBar(), place, Qt::RightButton);
        QTest::qWait(200);
        return chosen;
    }

    TestView* view = nullptr;
    UI_HScrollBar* bar = nullptr;
    Listener listener;
};

TEST_F(KitScrollBarTest, StartsAtZeroOfZeroToHundredAndIsQuietWhenTheProgramSetsIt)
{
    ASSERT_NE(QtBar(), nullptr);
    EXPECT_EQ(QtBar()->orientation(), Qt::Horizontal);
    EXPECT_EQ(QtBar()->geometry(), QRect(50, 55, 200, 20));
    EXPECT_EQ(bar->Range(), CL_Interval(0, 100));
    EXPECT_EQ(bar->Model(), CL_Interval(0, 0));
    bar->Range(CL_Interval(1, 25));
    EXPECT_EQ(bar->Model(), CL_Interval(1, 1)); // pulled into the range
    bar->Model(CL_Interval(9, 9));
    bar->Range(CL_Interval(1, 5)); // pushes the position down
    EXPECT_EQ(bar->Model(), CL_Interval(5, 5));
    EXPECT_EQ(bar->Range(), CL_Interval(1, 5));
    QTest::qWait(10);
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(KitScrollBarTest, ArrowsAndPageAreasStepWithinTheRangeAndCallTheListeners)
{
    ExpectEveryStepHeard();
}

TEST_F(KitScrollBarTest, ADragCallsTheListenersAtEveryMoveAndTwiceAtTheRelease)
{
    bar->Range(CL_Interval(1, 25));
    bar->Model(CL_Interval(5, 5));
    const QPoint start = ScrollPart(QtBar(), QStyle::SC_ScrollBarSlider).center();
    PressAt(QtBar(), start);
    std::vector<long> seenAtMoves;
    for (int dx : {6, 12, 18, 24, 40}) {
        MoveTo(QtBar(), start + QPoint(dx, 0));
        seenAtMoves.push_back(bar->Model().Low());
    }
    EXPECT_EQ(listener.heard, seenAtMoves);
    for (std::size_t i = 1; i < seenAtMoves.size(); ++i) {
        EXPECT_GT(seenAtMoves[i], seenAtMoves[i - 1]);
    }
    const long last = seenAtMoves.back();
    ReleaseAt(QtBar(), start + QPoint(40, 0));
    std::vector<long> expected = seenAtMoves;
    expected.insert(expected.end(), {last, last});
    EXPECT_EQ(listener.heard, expected);
    EXPECT_EQ(bar->Model(), CL_Interval(last, last));
}

TEST_F(KitScrollBarTest, AMoveChosenFromItsContextMenuCallsTheListeners)
{
    bar->Range(CL_Interval(1, 25));
    bar->Model(CL_Interval(5, 5));
    const QPoint place = ScrollPart(QtBar(), QStyle::SC_ScrollBarAddPage).center();
    ASSERT_TRUE(ChooseFromContextMenu(place, "Scroll here"));
    const long moved = bar->Model().Low();
    EXPECT_GT(moved, 5);
    ASSERT_FALSE(listener.heard.empty());
    EXPECT_EQ(listener.heard.back(), moved);
}

TEST_F(KitScrollBarTest, EveryOtherMoveOfItsContextMenuCallsTheListenersToo)
{
    struct Case {
        long from;
        const char* item;
        long to;
    };
    const Case cases[] = {
        {12, "Left edge", 1},   {12, "Right edge", 25},  {12, "Page left", 2},
        {12, "Page right", 22}, {12, "Scroll left", 11}, {12, "Scroll right", 13},
        {25, "Right edge", 25}, {1, "Scroll left", 1}, // no room to move: still heard
    };
    bar->Range(CL_Interval(1, 25));
    for (const Case& c : cases) {
        bar->Model(CL_Interval(c.from, c.from));
        listener.heard.clear();
        const QPoint place = ScrollPart(QtBar(), QStyle::SC_ScrollBarSlider).center();
        ASSERT_TRUE(ChooseFromContextMenu(place, c.item)) << c.item;
        EXPECT_EQ(bar->Model(), CL_Interval(c.to, c.to)) << c.from << " " << c.item;
        ASSERT_FALSE(listener.heard.empty()) << c.from << " " << c.item;
        EXPECT_EQ(listener.heard.back(), c.to) << c.from << " " << c.item;
    }
}

TEST_F(KitScrollBarTest, AHeldArrowCallsTheListenersAtEveryRepeatAndOnceAtTheRelease)
{
    bar->Range(CL_Interval(1, 25));
    bar->Model(CL_Interval(5, 5));
    const QPoint arrow = ScrollPart(QtBar(), QStyle::SC_ScrollBarAddLine).center();
    PressAt(QtBar(), arrow);
    // The first repeat comes after half a second, the next every 50 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->Model().Low() >= 8; }, 3000));
    ReleaseAt(QtBar(), arrow);
    const long last = bar->Model().Low();
    std::vector<long> expected;
    for (long v = 6; v <= last; ++v) {
        expected.push_back(v);
    }
    expected.push_back(last);
    EXPECT_EQ(listener.heard, expected);
    QTest::qWait(150);
    EXPECT_EQ(bar->Model(), CL_Interval(last, last)); // the repeat ended with the press
}

// A listener that sets the bar's range and model again while it is heard,
// as a dialog does to keep a bound.
struct Resetter {
    UI_HScrollBar* bar = nullptr;
    bool Reset()
    {
        const long position = bar->Model().Low();
        bar->Range(bar->Range());
        bar->Model(CL_Interval(position, position));
        return true;
    }
};

TEST_F(KitScrollBarTest, AListenerThatSetsTheBarAgainKeepsTheStepAndIsNotHeardItself)
{
    Resetter resetter{bar};
    bar->ClientSet().Add(CL_Binding0<Resetter>(&resetter, &Resetter::Reset));
    ExpectEveryStepHeard();
    bar->Model(CL_Interval(20, 20));
    const QPoint start = ScrollPart(QtBar(), QStyle::SC_ScrollBarSlider).center();
    listener.heard.clear();
    PressAt(QtBar(), start);
    MoveTo(QtBar(), start + QPoint(-30, 0));
    const long moved = bar->Model().Low();
    ReleaseAt(QtBar(), start + QPoint(-30, 0));
    EXPECT_LT(moved, 20);
    EXPECT_EQ(listener.heard, (std::vector<long>{moved, moved, moved}));
}

} // namespace
