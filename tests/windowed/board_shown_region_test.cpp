// A click shows the screen only what it drew: the clicked circle and the
// status line, not the rectangle that spans both.
#include "shown_board.h"

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>

namespace {

// Every region the client area is asked to paint, as it receives it.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(QWidget* widget) { widget->installEventFilter(this); }
    QRegion all;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            all += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

QRect Square(const UI_Ellipse& circle)
{
    const UI_Rectangle r = circle.BoundingRectangle();
    return QRect(r.Left(), r.Top(), r.Width(), r.Height());
}

using BoardShownRegion = ShownBoard;

TEST_F(BoardShownRegion, AClickShowsOnlyTheCircleAndTheStatusLine)
{
    Show(FOUR_SATELLITES);
    QTest::qWait(50); // the first paints are done
    PaintedRegions painted(window->Widget());

    Click(4, 0); // the top row: far above the status line
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted.paints > 0; }, 2000));
    QTest::qWait(50);

    const QRect circle = Square(peer->Circle(4, 0));
    const UI_Rectangle s = peer->StatusRect();
    const QRect status(s.Left(), s.Top(), s.Width(), s.Height());
    EXPECT_TRUE(painted.all.contains(circle));
    EXPECT_TRUE(painted.all.contains(status));
    // Between the two, in the middle of the board, nothing is shown again.
    const UI_Point between = Centre(4, 3);
    EXPECT_FALSE(painted.all.contains(QPoint(between.XCoord(), between.YCoord())));
    long long area = 0;
    for (const QRect& r : painted.all) {
        area += static_cast<long long>(r.width()) * r.height();
    }
    const QRect spanning = circle.united(status);
    EXPECT_LT(area, spanning.width() * spanning.height() / 4);

    // What the click drew is what a full repaint of the same game draws.
    const QImage afterClick = Picture();
    peer->PaintBoard();
    EXPECT_EQ(afterClick, Picture());
}

TEST_F(BoardShownRegion, AMarkShowsOnlyItsCircle)
{
    Show(FOUR_SATELLITES);
    QTest::qWait(50);
    PaintedRegions painted(window->Widget());

    Click(4, 0, Qt::RightButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted.paints > 0; }, 2000));
    QTest::qWait(50);

    const QRect circle = Square(peer->Circle(4, 0));
    EXPECT_TRUE(painted.all.contains(circle));
    EXPECT_TRUE(circle.adjusted(-2, -2, 2, 2).contains(painted.all.boundingRect()));

    const QImage afterClick = Picture();
    peer->PaintBoard();
    EXPECT_EQ(afterClick, Picture());
}

} // namespace
