// Tests of views: shape, frame, presses, drawing, destruction, bindings.
#include "modal_answer.h"
#include "screen_grab.h"
#include "test_view.h"
#include "ui_message_box.h"

#include <QApplication>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Lets deferred work run, such as the destruction of views handed to the
// application.
void Settle()
{
    // Even a wait of zero makes one pass over the pending events, enough for work queued before
    // the call.
    QTest::qWait(0);
}

// Test presses are sent to the frame's window, so a client point has to be moved by the client
// area's offset inside the frame, such as the height of a menu bar.
QPoint InFrame(TestView* view, int x, int y)
{
    return view->Widget()->mapTo(view->Frame(), QPoint(x, y));
}

} // namespace

TEST(KitView, ShapeIsTheConstructorsUntilShownThenTheClientArea)
{
    bool deleted = false;
    auto* view = new TestView(&deleted);
    view->Title("Korvane");
    view->MinTrackWidth(200);
    view->MinTrackHeight(160);
    EXPECT_EQ(view->Shape(), UI_Rectangle(100, 100, 600, 480));
    EXPECT_FALSE(view->Frame()->isVisible());
    ASSERT_TRUE(ShowAsRoot(view));
    EXPECT_EQ(view->Frame()->windowTitle(), "Korvane");
    // frameGeometry() counts the window manager's border and title bar, size() does not. With a
    // decoration of 10 by 30, a tracking minimum of 200 by 160 leaves Qt a minimum of 190 by 130.
    const QSize decoration = view->Frame()->frameGeometry().size() - view->Frame()->size();
    EXPECT_EQ(view->Frame()->minimumSize() + decoration, QSize(200, 160)); // the whole frame
    EXPECT_EQ(view->Frame()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    ASSERT_FALSE(view->resizes.empty());
    EXPECT_EQ(view->resizes.back(), UI_Rectangle(100, 100, 600, 480));
    EXPECT_EQ(view->Shape(), UI_Rectangle(100, 100, 600, 480));

    view->Frame()->resize(300, 200);
    // The window system may answer a resize later, so the test waits for the shape. It looks at
    // the last entry of resizes, because several may arrive on the way.
    EXPECT_TRUE(QTest::qWaitFor([view] { return view->Shape().Width() == 300; }, 2000));
    EXPECT_EQ(view->resizes.back(), UI_Rectangle(100, 100, 300, 200));
    view->Frame()->move(150, 120); // the frame's corner, decoration included
    // geometry() leaves the decoration out. With a left border of 4, a frame moved to 150 has its
    // client area at 154, hence the check for at least 150 below.
    const QPoint client = view->Frame()->geometry().topLeft();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->Shape().Left() == client.x(); }, 2000));
    EXPECT_EQ(view->resizes.back(), UI_Rectangle(client.x(), client.y(), 300, 200));
    EXPECT_GE(client.x(), 150);
    delete view;
    EXPECT_TRUE(deleted);
    // Nobody told the application of the delete: the view's destructor finds itself to be the root
    // and reports that it is gone.
    EXPECT_EQ(UI_Application::Instance()->Root(), nullptr);
}

TEST(KitView, AMenuBarTakesItsHeightFromTheClientArea)
{
    auto* view = new TestView;
    auto* bar = new QMenuBar;
    bar->addMenu("&Action");
    view->Frame()->setMenuBar(bar);
    ASSERT_TRUE(ShowAsRoot(view));
    const int barHeight = bar->height();
    ASSERT_GT(barHeight, 0);
    EXPECT_EQ(view->Frame()->geometry(), QRect(100, 100, 600, 480));
    // The frame keeps its size and the bar takes its share from the top: a bar 22 high gives a
    // client area of (100, 122, 600, 458).
    EXPECT_EQ(view->Shape(), UI_Rectangle(100, 100 + barHeight, 600, 480 - barHeight));
    EXPECT_EQ(view->resizes.back(), view->Shape());
    // The point is in window coordinates, not passed through InFrame, so that half the bar's
    // height lands inside the bar.
    QTest::mouseClick(view->Handle(), Qt::RightButton, {}, QPoint(300, barHeight / 2));
    EXPECT_TRUE(view->presses.empty()); // a press in the menu bar is not the client's
    delete view;
}

TEST(KitView, PressesReachTheViewWithButtonNumbersAndKeys)
{
    auto* view = new TestView;
    ASSERT_TRUE(ShowAsRoot(view));
    QTest::mouseClick(view->Handle(), Qt::LeftButton, {}, InFrame(view, 10, 20));
    QTest::mouseClick(view->Handle(), Qt::RightButton, Qt::ShiftModifier, InFrame(view, 30, 40));
    QTest::mouseClick(view->Handle(), Qt::MiddleButton, Qt::ControlModifier, InFrame(view, 50, 60));
    // An assertion that stops the test, since the lines below index three presses.
    ASSERT_EQ(view->presses.size(), 3u);
    EXPECT_EQ(view->presses[0].point, UI_Point(10, 20));
    EXPECT_EQ(view->presses[0].button, 1);
    EXPECT_EQ(view->presses[0].shift, 0);
    EXPECT_EQ(view->presses[1].point, UI_Point(30, 40));
    EXPECT_EQ(view->presses[1].button, 2);
    EXPECT_NE(view->presses[1].shift, 0);
    EXPECT_EQ(view->presses[1].control, 0);
    EXPECT_EQ(view->presses[2].button, 3);
    EXPECT_NE(view->presses[2].control, 0);

    view->presses.clear();
    QTest::mouseDClick(view->Handle(), Qt::LeftButton, {}, InFrame(view, 10, 20));
    EXPECT_EQ(view->presses.size(), 1u); // the second press of a double click does not count
    delete view;
}

TEST(KitView, DrawingOutsideAPaintShowsWithoutRepaintingTheView)
{
    auto* view = new TestView;
    view->paintWith = [](UI_DrawingSurface& s) {
        s.ColorRect(UI_Rectangle(0, 0, 600, 480), UI_Color(0, 0, 1));
    };
    ASSERT_TRUE(ShowAsRoot(view));
    QTest::qWait(100);
    // The count is taken once the paints caused by showing have settled. The second wait proves it
    // stable; otherwise the comparisons below would mean nothing.
    const int paints = view->paints; // a surface released inside a paint asks for no other
    QTest::qWait(100);
    EXPECT_EQ(view->paints, paints);

    view->DrawingSurface().ColorRect(UI_Rectangle(10, 10, 20, 20), UI_Color(1, 0, 0));
    view->ReleaseDrawingSurface();
    QTest::qWait(100);
    EXPECT_EQ(view->paints, paints);
    EXPECT_EQ(view->Backing().pixel(15, 15), qRgb(255, 0, 0));

    // The requested area is far from (15, 15), yet that pixel turns blue again, because paintWith
    // fills the whole 600 by 480 whatever area was asked for.
    view->Widget()->update(QRect(300, 300, 4, 4)); // a request from outside paints
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->paints == paints + 1; }, 2000));
    EXPECT_EQ(view->Backing().pixel(15, 15), qRgb(0, 0, 255));
    delete view;
}

TEST(KitView, ASurfaceHeldThroughAResizeDrawsOnTheImageItWasGiven)
{
    auto* view = new TestView;
    view->paintWith = [](UI_DrawingSurface& s) {
        s.ColorRect(UI_Rectangle(0, 0, 600, 480), UI_Color(0, 0, 1));
    };
    ASSERT_TRUE(ShowAsRoot(view));
    // The surface is held from here to ReleaseDrawingSurface, across the resize, so the reference
    // s must stay usable while events run.
    UI_DrawingSurface& s = view->DrawingSurface();
    s.ColorRect(UI_Rectangle(10, 10, 20, 20), UI_Color(1, 0, 0));
    // As a holder that opens a message box would: events run, a resize among them.
    view->Frame()->resize(300, 200);
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->Shape().Width() == 300; }, 2000));
    QTest::qWait(100);
    const int paints = view->paints;
    view->paintWith = nullptr; // so that the paint owed after the release keeps what it shows
    s.ColorRect(UI_Rectangle(200, 100, 20, 20), UI_Color(0, 1, 0));
    view->ReleaseDrawingSurface();
    const QRgb green = qRgb(0, 255, 0);
    EXPECT_EQ(view->Backing().pixel(205, 105), green);
    // After the release the backing has the new size and still carries both drawings, the red one
    // from before the resize and the green one from after it.
    EXPECT_EQ(view->Backing().size(), QSize(300, 200));
    EXPECT_EQ(view->Backing().pixel(15, 15), qRgb(255, 0, 0));
    // The view paints the new size once the surface is gone, and the screen shows it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->paints > paints; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor(
        [view, green] { return ShownOnScreen(view->Widget()).pixel(205, 105) == green; }, 2000));
    delete view;
}

TEST(KitView, ClosingTheFrameDestroysTheRootAfterTheEventAndEndsRun)
{
    bool deleted = false;
    auto* view = new TestView(&deleted);
    UI_Application::Instance()->Root(view);
    // Fires from inside Run's event loop, as the frame must be closed while Run is going on.
    QTimer::singleShot(100, [view] { view->Frame()->close(); });
    QTimer watchdog;
    // A single-shot timer is inactive once it has fired, which is what lets isActive() tell below
    // which of the two ended Run.
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { UI_Application::Instance()->End(); });
    watchdog.start(5000);
    EXPECT_EQ(UI_Application::Instance()->Run(), 0);
    EXPECT_TRUE(watchdog.isActive()); // ended by the close, not the watchdog
    EXPECT_TRUE(deleted);
    EXPECT_EQ(UI_Application::Instance()->Root(), nullptr);
}

TEST(KitView, EndDestroysTheRootAfterTheCurrentEvent)
{
    bool deleted = false;
    auto* view = new TestView(&deleted);
    ASSERT_TRUE(ShowAsRoot(view));
    UI_Application::Instance()->End();
    UI_Application::Instance()->End(); // twice is still one destruction
    // End has returned but no event has run since, so the view must still be alive; Settle then
    // lets the destruction happen.
    EXPECT_FALSE(deleted);
    Settle();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(UI_Application::Instance()->Root(), nullptr);
}

TEST(KitView, ACloseIsIgnoredWhileAModalBoxIsOpen)
{
    bool deleted = false;
    auto* view = new TestView(&deleted);
    ASSERT_TRUE(ShowAsRoot(view));
    bool aliveWhileOpen = false;
    // Set up before the box opens, because UI_MessageBox does not return until it is answered. The
    // findings are kept in a flag and checked afterwards.
    ModalAnswer answer([&](QWidget* box) {
        view->Frame()->close();
        QTest::qWait(50);
        aliveWhileOpen = !deleted && view->Frame()->isVisible();
        AnswerMessageBox(box, "OK");
    });
    UI_MessageBox("text", "caption", view, UI_ButtonsOk, UI_IconInformation);
    EXPECT_FALSE(answer.TimedOut());
    EXPECT_TRUE(aliveWhileOpen);
    Settle();
    // The close made during the box was dropped, not put off until the box went away. A new close
    // is needed to destroy the view.
    EXPECT_FALSE(deleted);
    view->Frame()->close();
    Settle();
    EXPECT_TRUE(deleted);
}

TEST(KitView, ADestroyedChildLeavesItsParent)
{
    bool parentDeleted = false;
    bool childDeleted = false;
    auto* parent = new TestView(&parentDeleted);
    struct Child : UI_CompositeVObject {
        Child(UI_VisualObject* parent, bool* flag)
            : UI_CompositeVObject(parent, nullptr, true, UI_Rectangle(5, 5, 50, 50), 7), flag(flag)
        {
        }
        ~Child() override { *flag = true; }
        bool* flag;
    };
    auto* child = new Child(parent, &childDeleted);
    EXPECT_EQ(child->Widget()->parentWidget(), parent->Widget());
    EXPECT_EQ(child->ViewId(), 7);
    UI_Application::Instance()->Destroy(child);
    Settle();
    EXPECT_TRUE(childDeleted);
    // The child's destructor took it off the parent's list, so the parent finds nothing left to
    // delete.
    delete parent; // must not delete the child again
    EXPECT_TRUE(parentDeleted);

    childDeleted = false;
    parent = new TestView(&parentDeleted);
    // The pointer need not be kept: the base constructor enters the child in its parent's list,
    // and the parent's destructor deletes it.
    new Child(parent, &childDeleted);
    delete parent;
    EXPECT_TRUE(childDeleted);
}

TEST(KitView, BindingsRunInOrderUntilOneAnswersFalse)
{
    struct Receiver {
        std::vector<int> calls;
        bool First(UI_Event&, std::int32_t v)
        {
            calls.push_back(v);
            // Value 1 answers true and lets the next binding run, 2 answers false and stops the
            // event, so 3 is not reached and calls ends as {1, 2}.
            return v != 2;
        }
    } receiver;
    TestView view;
    for (int v : {1, 2, 3}) {
        view.AddBinding(UI_Command, UI_EventBinding2<Receiver>(&receiver, &Receiver::First, v));
    }
    // Bound to another event type; a 9 among the calls would show that the type was not respected.
    view.AddBinding(UI_Command + 1, UI_EventBinding2<Receiver>(&receiver, &Receiver::First, 9));
    UI_Event event(UI_Command, &view);
    EXPECT_FALSE(view.RaiseEvent(event));
    EXPECT_EQ(receiver.calls, (std::vector<int>{1, 2}));
}
