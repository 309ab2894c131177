// The shown window's pictures: vertex colours, the status line and repaints.
#include "screen_grab.h"
#include "shown_board.h"

#include <QMainWindow>

namespace {

// Pixels in exactly that colour within the columns [left, right).
int PixelsOf(const QImage& image, QRgb color, int left, int right, int top, int bottom)
{
    // Bounds are half-open, so left 60 and right 160 scan 100 columns. Only exact matches count; a
    // pixel blended with its background does not, which is why callers ask for a minimum.
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            count += image.pixel(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

} // namespace

using BoardPaint = ShownBoard;

TEST_F(BoardPaint, EachVertexStateHasItsColours)
{
    // One vertex goes from plain to marked and back, while two others are checked, so each look is
    // read beside its neighbours' states.
    Show(FOUR_SATELLITES);
    const VertexLook plain = Look(4, 0);
    EXPECT_EQ(plain.disc, BACKGROUND_RGB);
    EXPECT_EQ(plain.ring, WHITE_RGB);
    EXPECT_TRUE(plain.plainInside); // the disc covers the lines through the centre

    Click(4, 0, Qt::RightButton);
    const VertexLook marked = Look(4, 0);
    EXPECT_EQ(marked.disc, BLACK_RGB);
    EXPECT_EQ(marked.ring, WHITE_RGB);
    EXPECT_TRUE(marked.plainInside);

    Click(4, 1);
    const VertexLook empty = Look(4, 1);
    EXPECT_EQ(empty.disc, BLACK_RGB);
    EXPECT_EQ(empty.ring, YELLOW_RGB);
    // A loose minimum proves that text was drawn without tying the test to the glyph shapes of one
    // font.
    EXPECT_GT(empty.textPixels, 5); // the direction count in yellow

    Click(2, 3);
    const VertexLook satellite = Look(2, 3);
    EXPECT_EQ(satellite.disc, BLACK_RGB);
    EXPECT_EQ(satellite.ring, CYAN_RGB);
    EXPECT_GT(satellite.textPixels, 5); // "S" in cyan

    // The second right click takes the mark away again, and the disc returns to the background
    // colour.
    Click(4, 0, Qt::RightButton);
    EXPECT_EQ(Look(4, 0).disc, BACKGROUND_RGB);
    EXPECT_TRUE(Look(4, 0).plainInside);
}

TEST_F(BoardPaint, StatusLineShowsBothTextsInItsColour)
{
    Show(FOUR_SATELLITES);
    const UI_Rectangle status = peer->StatusRect();
    const int top = status.Top();
    const int bottom = top + status.Height();
    const QImage before = Picture();
    EXPECT_GT(PixelsOf(before, STATUS_TEXT_RGB, status.Left(), status.Left() + 100, top, bottom),
              10);
    // PixelsOf leaves out its right bound, so the + 1 brings column Right() into the count.
    EXPECT_GT(
        PixelsOf(before, STATUS_TEXT_RGB, status.Right() - 60, status.Right() + 1, top, bottom),
        10);
    EXPECT_EQ(PixelsOf(before, STATUS_TEXT_RGB, 0, status.Left(), 0, before.height()), 0);

    Click(4, 1); // a miss changes only the right-hand text
    const QImage after = Picture();
    const QRect left(status.Left(), top, 300, status.Height());
    const QRect right(status.Right() - 60, top, 61, status.Height());
    EXPECT_EQ(before.copy(left), after.copy(left));
    EXPECT_NE(before.copy(right), after.copy(right));
    // The comparison is with the picture taken after the miss, so only this click can account for
    // the difference.
    Click(0, 0); // a find changes the left-hand one
    EXPECT_NE(after.copy(left), Picture().copy(left));
}

TEST_F(BoardPaint, ResizeLaysOutAndRepaintsTheWholeBoard)
{
    Show(FOUR_SATELLITES);
    ASSERT_EQ(peer->Picture().pixel(72, 40), WHITE_RGB); // ring of (0, 0) at 600 x 480
    window->Frame()->resize(400, 300);
    // The new shape and the new picture may not arrive together, so each is waited for before it
    // is read.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->Shape().Width() == 400; }, 2000));
    EXPECT_EQ(peer->StatusRect(), UI_Rectangle(40, 271, 320, 28));
    EXPECT_EQ(Centre(0, 0), UI_Point(40, 24));
    ASSERT_TRUE(QTest::qWaitFor([this] { return peer->Picture().width() == 400; }, 2000));
    QTest::qWait(50);
    const QImage image = Picture();
    EXPECT_EQ(image.size(), QSize(400, 300));
    // The old ring's pixel must be background now, or remains of the former layout were left
    // behind. The new ring is met at (47, 24), 7 pixels right of the centre (40, 24).
    EXPECT_EQ(image.pixel(72, 40), BACKGROUND_RGB);
    EXPECT_EQ(image.pixel(47, 24), WHITE_RGB);
    EXPECT_EQ(image.pixel(399, 299), BACKGROUND_RGB);
    EXPECT_EQ(Look(8, 6).ring, WHITE_RGB);
}

TEST_F(BoardPaint, AShrinkRightAfterAFullRedrawShowsTheNewLayout)
{
    Show(FOUR_SATELLITES);
    Click(4, 1);
    QTest::qWait(50);
    // No events run between this redraw and the resize, so the shrink meets whatever the redraw
    // left pending.
    peer->PaintBoard(); // as a new game does, outside a paint
    window->Frame()->resize(445, 357);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return window->Shape().Width() == window->Widget()->width() &&
                   window->Widget()->width() == 445;
        },
        2000));
    QTest::qWait(100);
    // Both pictures are taken before the next PaintBoard, which would cover up any stale pixels.
    const QImage shown = ShownOnScreen(window->Widget());
    const QImage picture = Picture();

    peer->PaintBoard();
    // QImage compares unequal when the formats differ, so all three pictures are brought to RGB32.
    const QImage full = Picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(full.size(), window->Widget()->size());
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), full);
    EXPECT_EQ(shown, full);
}

TEST_F(BoardPaint, AMoveLeavesThePictureAsItWas)
{
    Show(FOUR_SATELLITES);
    Click(4, 1);
    QTest::qWait(50);
    const QImage before = Picture();
    const int left = window->Shape().Left();
    window->Frame()->move(window->Frame()->x() + 40, window->Frame()->y() + 30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Shape().Left() == left + 40; }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(Picture(), before);
    // The rectangle is relative to the client area, so moving the frame must not shift it.
    EXPECT_EQ(peer->StatusRect(), UI_Rectangle(60, 433, 480, 46));
}

TEST_F(BoardPaint, APaintRequestForAPartRepaintsEverything)
{
    Show(FOUR_SATELLITES);
    Click(4, 1);
    UI_DrawingSurface& s = window->DrawingSurface();
    // Red over the whole surface serves as a tracer: it disappears only where the board is painted
    // again.
    s.ColorRect(UI_Rectangle(0, 0, 600, 480), UI_Color(1, 0, 0));
    window->ReleaseDrawingSurface();
    QTest::qWait(50);
    // The red must outlast the paints already pending, otherwise its later absence would prove
    // nothing about the update below.
    ASSERT_EQ(peer->Picture().pixel(599, 479), qRgb(255, 0, 0));
    // The request covers pixels 5 to 7 each way, in the corner opposite the one being watched.
    window->Widget()->update(QRect(5, 5, 3, 3));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return peer->Picture().pixel(599, 479) == BACKGROUND_RGB; }, 2000));
    EXPECT_EQ(Look(8, 6).ring, WHITE_RGB);
    EXPECT_EQ(Look(4, 1).ring, YELLOW_RGB);
}

TEST_F(BoardPaint, WritesAPictureOfAGameInProgress)
{
    Show(FOUR_SATELLITES);
    for (const auto& [x, y] : {std::pair{4, 1}, {2, 3}, {0, 6}, {8, 0}, {4, 3}}) {
        Click(x, y);
    }
    Click(5, 5, Qt::RightButton);
    Click(1, 4, Qt::MiddleButton);
    const QImage screen = window->Frame()->grab().toImage();
    // The grab covers the whole frame, so the client point is mapped into it first; one radius
    // right of the centre lies on the ring.
    EXPECT_EQ(screen.pixel(peer->InFrame(Centre(2, 3)) + QPoint(Radius(), 0)), CYAN_RGB);
    EXPECT_TRUE(screen.save(KORVANE_PICTURE_DIR "/korvane-game.png"));
}
