// The texts of the default window stay readable: the status line's two texts
// keep apart and a checked vertex's text stays inside its disc.
#include "board_colors.h"
#include "menu_commands.h"
#include "shown_board.h"

#include <QMenuBar>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>

namespace {

struct BoardCase {
    int columns;
    int rows;
};

// Columns of a region in which some pixel is not the background.
struct InkSpan {
    int first = INT_MAX;
    int last = -1;
    bool Any() const { return last >= 0; }
};

class BoardTextFit : public ShownBoard, public testing::WithParamInterface<BoardCase> {
protected:
    // The real program's window: the menu bar takes its height from the
    // client area.
    void ShowDefaultWindow()
    {
        Show(FOUR_SATELLITES);
        commands = std::make_unique<MenuCommands>(window);
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return window->Frame()->menuBar()->isVisible(); }, 2000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return peer->StatusRect().Top() > 0; }, 2000));
    }

    // The largest numbers a board can show at once: as many satellites as
    // it holds, none found, every other vertex checked.
    void PlayToTheLargestNumbers(int columns, int rows)
    {
        const int most = std::min(127, columns * rows / 2 + 1);
        peer->Game().Init(columns, rows, most);
        peer->Layout();
        for (int x = 0; x < columns; ++x) {
            for (int y = 0; y < rows; ++y) {
                if (!peer->Game().HasSatellite(x, y)) {
                    peer->Game().Check(x, y);
                }
            }
        }
        peer->PaintBoard();
    }

    // The status line's region: its rectangle down to the client area's
    // bottom, since a line of text may reach below the rectangle.
    QRect StatusRegion()
    {
        const UI_Rectangle r = peer->StatusRect();
        return QRect(r.Left(), r.Top(), r.Width(), peer->Picture().height() - r.Top());
    }

    static InkSpan Ink(const QImage& image, const QRect& region)
    {
        InkSpan span;
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x) {
                if (image.pixel(x, y) != BACKGROUND_RGB) {
                    span.first = std::min(span.first, x);
                    span.last = std::max(span.last, x);
                }
            }
        }
        return span;
    }

    // The status line with one of its two texts alone, drawn by the
    // window's own surface as the status line draws it.
    QImage OneStatusText(const std::string& text, int alignment)
    {
        UI_DrawingSurface& s = window->DrawingSurface();
        s.ColorRect(peer->StatusRect(), BACKGROUND_COLOR);
        s.Pen().Color(STATUS_TEXT_COLOR);
        s.Font() = UI_FontDesc("Tms Rmn", peer->StatusFontSize(), 0);
        s.WriteString(text.c_str(), peer->StatusRect(), alignment);
        window->ReleaseDrawingSurface();
        return Picture();
    }

    std::unique_ptr<MenuCommands> commands;
};

TEST_P(BoardTextFit, StatusTextsKeepApart)
{
    const BoardCase board = GetParam();
    ShowDefaultWindow();
    PlayToTheLargestNumbers(board.columns, board.rows);
    const QImage both = Picture();
    const std::string left =
        "Satellites left to find: " + std::to_string(peer->Game().SatellitesLeft());
    const std::string right = "Misses: " + std::to_string(peer->Game().Misses());
    const QImage leftAlone = OneStatusText(left, UI_AlignLeft);
    const QImage rightAlone = OneStatusText(right, UI_AlignRight);

    const QRect region = StatusRegion();
    const InkSpan leftInk = Ink(leftAlone, region);
    const InkSpan rightInk = Ink(rightAlone, region);
    ASSERT_TRUE(leftInk.Any());
    ASSERT_TRUE(rightInk.Any());
    EXPECT_LT(leftInk.last, rightInk.first) << "\"" << left << "\" reaches column " << leftInk.last
                                            << ", \"" << right << "\" starts at " << rightInk.first;

    // What was measured is what the status line shows: each pixel comes
    // from the one text that inks it.
    int differing = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb expected =
                x <= leftInk.last ? leftAlone.pixel(x, y) : rightAlone.pixel(x, y);
            differing += both.pixel(x, y) != expected ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_P(BoardTextFit, CheckedTextsStayInsideTheirDiscs)
{
    const BoardCase board = GetParam();
    ShowDefaultWindow();
    PlayToTheLargestNumbers(board.columns, board.rows);
    // The satellites too, so that "S" is seen as well as the digits (the
    // only vertex of a 1 x 1 board holds one).
    for (int x = 0; x < board.columns; ++x) {
        for (int y = 0; y < board.rows; ++y) {
            peer->Game().Check(x, y);
        }
    }
    peer->PaintBoard();
    const QImage image = Picture();
    const int r = Radius();
    ASSERT_GT(r, 0);
    int checked = 0;
    for (int x = 0; x < board.columns; ++x) {
        for (int y = 0; y < board.rows; ++y) {
            ASSERT_TRUE(peer->Game().IsChecked(x, y));
            ++checked;
            // Around the circle, clear of its neighbours (at least 5r
            // apart), only the board's background and white lines show.
            const UI_Point c = Centre(x, y);
            int strays = 0;
            for (int dy = -2 * r; dy <= 2 * r; ++dy) {
                for (int dx = -2 * r; dx <= 2 * r; ++dx) {
                    if (std::hypot(dx, dy) <= r + 1) {
                        continue;
                    }
                    const QRgb p = image.pixel(c.XCoord() + dx, c.YCoord() + dy);
                    strays += p != BACKGROUND_RGB && p != WHITE_RGB ? 1 : 0;
                }
            }
            EXPECT_EQ(strays, 0) << "vertex " << x << ", " << y;
            const VertexLook look = Look(x, y);
            EXPECT_EQ(look.ring, peer->Game().HasSatellite(x, y) ? CYAN_RGB : YELLOW_RGB);
            EXPECT_FALSE(look.plainInside) << "no text in vertex " << x << ", " << y;
        }
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(DefaultWindow, BoardTextFit,
                         testing::Values(BoardCase{1, 1}, BoardCase{5, 5}, BoardCase{9, 7},
                                         BoardCase{26, 26}),
                         [](const testing::TestParamInfo<BoardCase>& info) {
                             return std::to_string(info.param.columns) + "x" +
                                    std::to_string(info.param.rows);
                         });

} // namespace
