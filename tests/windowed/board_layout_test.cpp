// The main window's layout and first game, and the settings record's getters.
#include "board_window_peer.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct LayoutCase {
    const char* name;
    int width, height; // client area
    int columns, rows;
    int radius;
    int vertexFont;
    UI_Rectangle status;
    int statusFont;
    int probeX, probeY; // a vertex and where its centre lies
    UI_Point centre;
};

// The expected values share a pattern, with divisions truncated. Columns lie width / (columns + 1)
// apart: 600 / 10 = 60 puts column 8 at 9 * 60 = 540. The status line leaves a tenth of the width
// free on both sides: 192 gives 19 and 192 - 38 = 154. The vertex font is four thirds of the
// radius: 7 gives 9.
const LayoutCase CASES[] = {
    {"600x480 9x7", 600, 480, 9, 7, 12, 16, UI_Rectangle(60, 433, 480, 46), 18, 8, 6, {540, 400}},
    {"600x480 26x26", 600, 480, 26, 26, 3, 4, UI_Rectangle(60, 467, 480, 12), 4, 0, 0, {22, 11}},
    {"600x480 1x1", 600, 480, 1, 1, 48, 64, UI_Rectangle(60, 289, 480, 190), 24, 0, 0, {300, 160}},
    {"200x480 9x7", 200, 480, 9, 7, 4, 5, UI_Rectangle(20, 425, 160, 54), 8, 0, 0, {20, 40}},
    {"192x112 25x25", 192, 112, 25, 25, 0, 0, UI_Rectangle(19, 109, 154, 2), 0, 1, 1, {14, 6}},
    {"0x0 9x7", 0, 0, 9, 7, 0, 0, UI_Rectangle(0, 0, 0, 2), 0, 8, 6, {0, 0}},
    {"600x480 5x12", 600, 480, 5, 12, 7, 9, UI_Rectangle(60, 452, 480, 27), 10, 4, 11, {500, 420}},
};

} // namespace

TEST(BoardLayout, FollowsTheClientAreaAndTheBoardSize)
{
    for (const LayoutCase& c : CASES) {
        SCOPED_TRACE(c.name);
        BoardWindow window;
        BoardWindowPeer peer(window);
        window.StoreShape(UI_Rectangle(100, 100, c.width, c.height));
        peer.Game().Init(c.columns, c.rows, 4);
        // Layout comes last because its results depend on both the stored shape and the board's
        // size.
        peer.Layout();

        ASSERT_EQ(peer.Circles().Size(), c.columns * c.rows);
        EXPECT_EQ(peer.VertexFontSize(), c.vertexFont);
        EXPECT_EQ(peer.StatusRect(), c.status);
        EXPECT_EQ(peer.StatusFontSize(), c.statusFont);
        // Circles are stored column by column: at 9 x 7, vertex (8, 6) has index 8 * 7 + 6 = 62,
        // the last of 63. The size assertion above keeps this index in range.
        const UI_Ellipse& probe = *peer.Circles()[c.probeX * c.rows + c.probeY];
        EXPECT_EQ(probe.Center(), c.centre);
        EXPECT_EQ(probe.Width(), 2 * c.radius);
        EXPECT_EQ(probe.Height(), 2 * c.radius);
        for (long i = 0; i < peer.Circles().Size(); ++i) {
            EXPECT_EQ(peer.Circles()[i]->Width(), 2 * c.radius);
        }
    }
}

TEST(BoardLayout, FirstGameAndLayoutComeFromTheConstructor)
{
    // The constructor already places the first game's satellites, so the script must be set before
    // the window exists. Its pairs give (0, 0) to (3, 3).
    ScriptRandom({0, 0, 1, 1, 2, 2, 3, 3});
    BoardWindow window;
    BoardWindowPeer peer(window);
    ClearRandomScript();
    EXPECT_EQ(window.Title(), "Korvane");
    EXPECT_EQ(window.Shape(), UI_Rectangle(100, 100, 600, 480));
    EXPECT_EQ(peer.Settings().X(), 9);
    EXPECT_EQ(peer.Settings().Y(), 7);
    EXPECT_EQ(peer.Settings().Count(), 4);
    EXPECT_EQ(peer.Game().XSize(), 9);
    EXPECT_EQ(peer.Game().YSize(), 7);
    EXPECT_EQ(peer.Game().SatelliteCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(peer.Game().HasSatellite(i, i));
    }
    ASSERT_EQ(peer.Circles().Size(), 63);
    // The centre (60, 40) less the radius 12 gives the corner (48, 28), and twice the radius gives
    // the side 24.
    EXPECT_EQ(peer.Circle(0, 0).BoundingRectangle(), UI_Rectangle(48, 28, 24, 24));
    EXPECT_EQ(peer.StatusRect(), UI_Rectangle(60, 433, 480, 46));
}

TEST(GameSettingsRecord, GettersAnswerTheFieldsUnclamped)
{
    GameSettings settings(9, 7, 4);
    EXPECT_EQ(settings.X(), 9);
    EXPECT_EQ(settings.Y(), 7);
    EXPECT_EQ(settings.Count(), 4);
    // The fields are written directly with values such as -2 rows, and the getters must return
    // them as they are; whoever reads the record cannot count on a range.
    settings.x = 300;
    settings.y = -2;
    settings.count = 1000;
    EXPECT_EQ(settings.X(), 300);
    EXPECT_EQ(settings.Y(), -2);
    EXPECT_EQ(settings.Count(), 1000);
}
