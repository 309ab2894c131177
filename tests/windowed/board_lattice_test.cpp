// The lattice lines: each row, column and diagonal drawn once, in order.
#include "board_window_peer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using VertexAt = std::pair<int, int>;
using Segment = std::pair<VertexAt, VertexAt>; // ends in ascending order

// Records what is drawn on it instead of drawing.
class RecordingSurface : public UI_DrawingSurface {
public:
    struct Line {
        UI_Point a, b;
        UI_Color color;
    };
    void DrawLine(const UI_Point& a, const UI_Point& b) override
    {
        // The pen's colour is read at the moment of the call, so each record keeps the colour its
        // line was drawn in even if the pen changes later.
        lines.push_back({a, b, Pen().Color()});
    }
    void ColorRect(const UI_Rectangle& r, const UI_Color& c) override
    {
        fills.emplace_back(r, c);
        // Turns true when a fill arrives while no line is recorded and then stays true, so later
        // fills cannot clear it.
        filledBeforeLines = filledBeforeLines || lines.empty();
    }
    void WriteString(const char*, const UI_Rectangle&, int) override {}
    void FillEllipse(const UI_Rectangle&) override {}
    void OutlineEllipse(const UI_Rectangle&) override {}

    std::vector<Line> lines;
    std::vector<std::pair<UI_Rectangle, UI_Color>> fills;
    bool filledBeforeLines = false;
};

// Every row, column and diagonal of two or more vertices, from its first
// vertex to its last.
std::set<Segment> ExpectedSegments(int columns, int rows)
{
    std::set<Segment> segments;
    // One direction per kind of line is enough: the opposite direction would yield the same
    // segments with their ends swapped.
    const VertexAt steps[] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
    const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < columns && y < rows; };
    for (const auto& [dx, dy] : steps) {
        for (int x = 0; x < columns; ++x) {
            for (int y = 0; y < rows; ++y) {
                // A vertex starts a line only if the step before it leaves the board. At 9 x 7
                // with step (-1, 1), (8, 0) qualifies because (9, -1) is outside, while (7, 1) is
                // skipped because (8, 0) is inside.
                if (inside(x - dx, y - dy)) {
                    continue; // not the first vertex of its line
                }
                int ex = x;
                int ey = y;
                while (inside(ex + dx, ey + dy)) {
                    ex += dx;
                    ey += dy;
                }
                // A corner that is a whole diagonal by itself never moves and is left out here;
                // the drawn segments of that kind are counted apart as pointOnly.
                if (ex != x || ey != y) {
                    // Sorting the ends makes the drawing direction irrelevant: (8, 0) to (2, 6) is
                    // stored as (2, 6), (8, 0). minmax returns references to the two temporaries,
                    // which are copied into the set's element before the statement ends.
                    segments.insert(std::minmax(VertexAt{x, y}, VertexAt{ex, ey}));
                }
            }
        }
    }
    return segments;
}

struct LatticeCase {
    int columns, rows;
    std::size_t total;     // segments drawn, those of no length included
    std::size_t pointOnly; // segments of no length
};

} // namespace

TEST(BoardLattice, EveryLineOnceAndNoneMissing)
{
    // The totals less the point-only segments give the real lines: 9 x 7 has 7 rows, 9 columns and
    // 13 diagonals each way, 42 in all, which is 44 - 2.
    const LatticeCase cases[] = {{9, 7, 44, 2},  {26, 26, 152, 2}, {1, 1, 4, 4},
                                 {1, 5, 16, 15}, {5, 1, 8, 7},     {2, 2, 8, 2}};
    for (const LatticeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << "x" << c.rows);
        BoardWindow window;
        BoardWindowPeer peer(window);
        peer.Game().Init(c.columns, c.rows, 1);
        peer.Layout();
        // Maps each circle's centre back to its vertex, so that drawn pixel coordinates can be
        // compared as board positions.
        std::map<std::pair<int, int>, VertexAt> vertexAtPoint;
        for (int x = 0; x < c.columns; ++x) {
            for (int y = 0; y < c.rows; ++y) {
                const UI_Point p = peer.Circle(x, y).Center();
                vertexAtPoint[{p.XCoord(), p.YCoord()}] = {x, y};
            }
        }
        RecordingSurface surface;
        peer.PaintLattice(surface);

        ASSERT_FALSE(surface.fills.empty());
        EXPECT_TRUE(surface.filledBeforeLines);
        EXPECT_EQ(surface.fills.front().first, UI_Rectangle(0, 0, 600, 480));
        EXPECT_EQ(surface.fills.front().second, UI_Color(0.25, 0, 0.5));
        EXPECT_EQ(surface.lines.size(), c.total);

        // A multiset keeps a line that was drawn twice; the size comparison below relies on that,
        // since the set built afterwards would drop the repeat.
        std::multiset<Segment> drawn;
        std::size_t pointOnly = 0;
        for (const auto& line : surface.lines) {
            EXPECT_EQ(line.color, UI_Color(UI_White));
            const auto a = vertexAtPoint.find({line.a.XCoord(), line.a.YCoord()});
            const auto b = vertexAtPoint.find({line.b.XCoord(), line.b.YCoord()});
            // Both look-ups must succeed before the iterators are dereferenced; a line ending
            // anywhere but on a circle's centre stops the test here.
            ASSERT_NE(a, vertexAtPoint.end());
            ASSERT_NE(b, vertexAtPoint.end());
            if (a->second == b->second) {
                ++pointOnly;
            } else {
                drawn.insert(std::minmax(a->second, b->second));
            }
        }
        EXPECT_EQ(pointOnly, c.pointOnly);
        const std::set<Segment> expected = ExpectedSegments(c.columns, c.rows);
        EXPECT_EQ(drawn.size(), expected.size()); // none twice
        EXPECT_EQ(std::set<Segment>(drawn.begin(), drawn.end()), expected);
    }
}

// The indices follow from the order: 7 rows with three segments each fill 0 to 20, so the columns
// begin at 21.
TEST(BoardLattice, RowsComeFirstEachWithItsTwoDiagonals)
{
    BoardWindow window;
    BoardWindowPeer peer(window);
    peer.Game().Init(9, 7, 1);
    peer.Layout();
    RecordingSurface surface;
    peer.PaintLattice(surface);
    ASSERT_GE(surface.lines.size(), 3u);
    const auto at = [&](int x, int y) { return peer.Circle(x, y).Center(); };
    EXPECT_EQ(surface.lines[0].a, at(0, 0));
    EXPECT_EQ(surface.lines[0].b, at(8, 0));
    // Seven rows allow six diagonal steps, which leads from (0, 0) to (6, 6) and from (8, 0) back
    // to (2, 6).
    EXPECT_EQ(surface.lines[1].b, at(6, 6));
    EXPECT_EQ(surface.lines[2].a, at(8, 0));
    EXPECT_EQ(surface.lines[2].b, at(2, 6));
    // Column 1: its shorter diagonal, down and to the left, first.
    EXPECT_EQ(surface.lines[23].b, at(0, 1));
    EXPECT_EQ(surface.lines[24].b, at(7, 6));
}
