/*
 * Starts one scripted game and compares the board's sides, its counts and two of its four
 * satellites with the script.
 */
#include "board.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

TEST(BoardInit, StartsNineBySevenWithFourSatellites)
{
    ScriptRandom({2, 3, 6, 3, 0, 0, 8, 6});
    Board board;
    board.Init(9, 7, 4);
    EXPECT_EQ(board.XSize(), 9);
    EXPECT_EQ(board.YSize(), 7);
    EXPECT_EQ(board.SatelliteCount(), 4);
    EXPECT_EQ(board.SatellitesLeft(), 4);
    EXPECT_TRUE(board.HasSatellite(2, 3));
    EXPECT_TRUE(board.HasSatellite(8, 6));
}
