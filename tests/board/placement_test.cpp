// How the board draws a new game's satellites and limits its size and count.
#include "board_helpers.h"

#include <cstdlib>
#include <ostream>

TEST(BoardPlacement, StartsNineBySevenWithFourSatellites)
{
    // The values pair up as (2, 3), (6, 3), (0, 0) and (8, 6). No pair repeats, so four satellites
    // take exactly eight calls.
    ScriptRandom({2, 3, 6, 3, 0, 0, 8, 6});
    Board board;
    board.Init(9, 7, 4);
    EXPECT_EQ(board.XSize(), 9);
    EXPECT_EQ(board.YSize(), 7);
    EXPECT_EQ(board.SatelliteCount(), 4);
    EXPECT_EQ(board.Found(), 0);
    EXPECT_EQ(board.Misses(), 0);
    EXPECT_EQ(board.SatellitesLeft(), 4);
    EXPECT_TRUE(board.HasSatellite(2, 3));
    EXPECT_TRUE(board.HasSatellite(6, 3));
    EXPECT_TRUE(board.HasSatellite(0, 0));
    EXPECT_TRUE(board.HasSatellite(8, 6));
    EXPECT_EQ(SatellitesInPlay(board), 4);
    EXPECT_EQ(RandomCalls(), 8u);
}

TEST(BoardPlacement, DrawsAreTakenModuloTheSides)
{
    // 2^31 - 1, the largest draw, leaves 1 both modulo 9 and modulo 7.
    ScriptRandom({9 * 1000 + 4, 7 * 3 + 5, 2147483647, 2147483647});
    Board board;
    board.Init(9, 7, 2);
    // The first pair is 9004 and 26: 9004 % 9 = 4 and 26 % 7 = 5.
    EXPECT_TRUE(board.HasSatellite(4, 5));
    EXPECT_TRUE(board.HasSatellite(1, 1));
    EXPECT_EQ(SatellitesInPlay(board), 2);
}

// Both 1 and 5 are valid as a column and as a row here, so a swapped order would place the
// satellite at (5, 1) without any redraw; hence the check that (5, 1) is empty.
TEST(BoardPlacement, DrawsTheColumnBeforeTheRow)
{
    ScriptRandom({1, 5});
    Board board;
    board.Init(9, 7, 1);
    EXPECT_TRUE(board.HasSatellite(1, 5));
    EXPECT_FALSE(board.HasSatellite(5, 1));
    EXPECT_EQ(RandomCalls(), 2u);
}

TEST(BoardPlacement, OccupiedPositionDrawsColumnAndRowAgain)
{
    // The second draw (2, 3) hits the first satellite; the next two values
    // must be read as a fresh column and row, giving (4, 5).
    ScriptRandom({2, 3, 2, 3, 4, 5});
    Board board;
    board.Init(9, 7, 2);
    EXPECT_TRUE(board.HasSatellite(2, 3));
    EXPECT_TRUE(board.HasSatellite(4, 5));
    EXPECT_EQ(SatellitesInPlay(board), 2);
    // Three pairs are read for two satellites, the refused pair included.
    EXPECT_EQ(RandomCalls(), 6u);
}

// Two satellites are the limit for a 2 x 1 board (2 / 2 + 1 = 2), so the board ends up full. The
// first pair takes (0, 0), the next two hit it again, and the fourth gives (1, 0): four pairs,
// eight calls.
TEST(BoardPlacement, FillsTheLastFreePositionAfterRepeatedHits)
{
    ScriptRandom({0, 0, 0, 0, 0, 0, 1, 0});
    Board board;
    board.Init(2, 1, 2);
    EXPECT_TRUE(board.HasSatellite(0, 0));
    EXPECT_TRUE(board.HasSatellite(1, 0));
    EXPECT_EQ(RandomCalls(), 8u);
}

// The first three values are what Init is asked for, the last three what the board must hold
// afterwards.
struct InitLimits {
    std::int16_t x, y, count;
    std::int16_t xSize, ySize, satellites;
};

// Prints the requested values, such as 30x40x200, when a case fails.
void PrintTo(const InitLimits& c, std::ostream* os)
{
    *os << c.x << "x" << c.y << "x" << c.count;
}

class BoardInitLimits : public testing::TestWithParam<InitLimits> {};

TEST_P(BoardInitLimits, LimitsSidesAndCount)
{
    const InitLimits& c = GetParam();
    // Without a script the draws come from the runtime generator, seeded here so that each run
    // repeats the same layout. The expected values don't depend on that layout.
    ClearRandomScript();
    srandom(7);
    Board board;
    board.Init(c.x, c.y, c.count);
    EXPECT_EQ(board.XSize(), c.xSize);
    EXPECT_EQ(board.YSize(), c.ySize);
    EXPECT_EQ(board.SatelliteCount(), c.satellites);
    EXPECT_EQ(board.SatellitesLeft(), c.satellites);
    EXPECT_EQ(SatellitesInPlay(board), c.satellites);
}

// The count is held between 1 and the smaller of 127 and half the positions plus one, rounded
// down. For 3 x 3 that is 9 / 2 + 1 = 5, and for 9 x 7 it is 63 / 2 + 1 = 32. For 25 x 25 the half
// gives 313, so 127 decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardInitLimits,
    testing::Values(InitLimits{30, 40, 200, 26, 26, 127}, InitLimits{3, 3, 9, 3, 3, 5},
                    InitLimits{1, 1, 5, 1, 1, 1}, InitLimits{2, 1, 2, 2, 1, 2},
                    InitLimits{9, 7, 40, 9, 7, 32}, InitLimits{25, 25, 313, 25, 25, 127},
                    InitLimits{26, 26, 127, 26, 26, 127},
                    // The bound is computed on the limited side: 26 / 2 + 1.
                    InitLimits{40, 1, 200, 26, 1, 14},
                    // Values below 1 are raised to 1.
                    InitLimits{0, -4, 0, 1, 1, 1}, InitLimits{-1, 9, -7, 1, 9, 1}));
