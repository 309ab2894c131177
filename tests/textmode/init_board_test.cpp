// The text-mode game's start: placement, direction counts and limits.
#include "game_state.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace {

// Random numbers that place the satellites on the given squares, in order.
std::vector<long> placing(const std::vector<std::pair<int, int>>& squares)
{
    // Two numbers for each square, column first: {2, 3} and {6, 3} become 2, 3, 6, 3. Squares must
    // lie on the board and differ, or the draws no longer match the list.
    std::vector<long> numbers;
    for (auto [x, y] : squares) {
        numbers.push_back(x);
        numbers.push_back(y);
    }
    return numbers;
}

// Counts on the board itself, within its current size, so it can be checked against
// satellite_count independently.
int satellites_in_play()
{
    int count = 0;
    for (int x = 0; x < board_width; ++x) {
        for (int y = 0; y < board_height; ++y) {
            count += board[x][y].satellite;
        }
    }
    return count;
}

class InitBoard : public ::testing::Test {
protected:
    // The script is global and would otherwise leak its unused numbers into the next test.
    void TearDown() override { ClearRandomScript(); }
};

TEST_F(InitBoard, CountsDirectionsUpToTheNearestSatellite)
{
    ScriptRandom(placing({{2, 3}, {6, 3}}));
    init_board(9, 7, 2);
    EXPECT_EQ(board[0][3].directions, 1); // A3: the far satellite hides behind the near one
    EXPECT_EQ(board[4][3].directions, 2); // E3: left and right
    // Rows grow downwards: from (4, 1) the diagonals pass (3, 2) and (5, 2) and reach the
    // satellites at (2, 3) and (6, 3).
    EXPECT_EQ(board[4][1].directions, 2); // E1: down-left and down-right
    EXPECT_EQ(board[4][0].directions, 0);
    // A satellite's own square holds 0, although the other satellite lies in the same row.
    EXPECT_EQ(board[2][3].directions, 0);
    EXPECT_EQ(board[6][3].directions, 0);
}

TEST_F(InitBoard, NeighbouringSatellitesBlockEachOther)
{
    ScriptRandom(placing({{3, 0}, {4, 0}}));
    init_board(9, 7, 2);
    // Looking right from column 0, the satellite in column 3 hides the one in column 4; from
    // column 8 it is the other way round.
    EXPECT_EQ(board[0][0].directions, 1);
    EXPECT_EQ(board[8][0].directions, 1);
    EXPECT_EQ(board[3][1].directions, 2); // D1: up and up-right
    EXPECT_EQ(board[3][0].directions, 0);
    EXPECT_EQ(board[4][0].directions, 0);
}

TEST_F(InitBoard, DrawsColumnThenRowModuloTheSizeAndRedrawsTakenSquares)
{
    // 31 mod 9 is 4 and 19 mod 7 is 5, giving (4, 5). The next pair names that square again and is
    // dropped; 9008 mod 9 is 8, so the third pair gives (8, 6).
    ScriptRandom({9 * 3 + 4, 7 * 2 + 5, 4, 5, 1000 * 9 + 8, 6});
    init_board(9, 7, 2);
    // Two satellites from six numbers: a taken square costs a full new pair, not just one number.
    EXPECT_EQ(RandomCalls(), 6u);
    EXPECT_EQ(satellites[0].x, 4);
    EXPECT_EQ(satellites[0].y, 5);
    EXPECT_EQ(satellites[1].x, 8);
    EXPECT_EQ(satellites[1].y, 6);
    EXPECT_EQ(satellites_in_play(), 2);
}

TEST_F(InitBoard, SmallestBoards)
{
    // Needs no script, since any number modulo 1 is 0.
    init_board(1, 1, 1);
    EXPECT_EQ(board[0][0].satellite, 1);
    EXPECT_EQ(satellites[0].x, 0);
    EXPECT_EQ(satellites[0].y, 0);

    ScriptRandom(placing({{1, 0}}));
    init_board(2, 1, 1);
    EXPECT_EQ(board[0][0].satellite, 0);
    EXPECT_EQ(board[0][0].directions, 1);
}

TEST_F(InitBoard, FullBoardHasASatelliteOnEverySquare)
{
    // 676 is 26 times 26. With no script the runtime's numbers are drawn until every square is
    // taken.
    init_board(26, 26, 676);
    for (int x = 0; x < 26; ++x) {
        for (int y = 0; y < 26; ++y) {
            EXPECT_EQ(board[x][y].satellite, 1);
            EXPECT_EQ(board[x][y].directions, 0);
        }
    }
}

TEST_F(InitBoard, NewGameForgetsTheLastOne)
{
    // A larger game comes first, so that leftovers from it would show in the smaller one.
    init_board(20, 20, 30);
    for (int x = 0; x < 5; ++x) {
        board[x][x].checked = 1;
        // Checked squares run down one diagonal and marked ones along the other; the centre (2, 2)
        // gets both.
        board[x][4 - x].marked = 1;
    }
    misses = 7;
    found = 2;
    ScriptRandom(placing({{0, 0}, {4, 4}, {2, 0}}));
    init_board(5, 5, 3);
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(satellites_in_play(), 3);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            EXPECT_EQ(board[x][y].checked, 0);
            EXPECT_EQ(board[x][y].marked, 0);
        }
    }
    EXPECT_EQ(board[1][1].directions, 3); // up-left, down-right, up-right
}

// The arguments passed to init_board, then the size and count it should settle on.
struct Bounds {
    int width, height, count;
    int expected_width, expected_height, expected_count;
};

// Names the case in test listings as the call it makes.
void PrintTo(const Bounds& b, std::ostream* out)
{
    *out << "init_board(" << b.width << ", " << b.height << ", " << b.count << ")";
}

// Sets no script, so these cases rely on the runtime's numbers and check sizes and counts, not
// places.
class InitBoardBounds : public ::testing::TestWithParam<Bounds> {};

TEST_P(InitBoardBounds, PullsArgumentsIntoAPlayableGame)
{
    const Bounds& b = GetParam();
    init_board(b.width, b.height, b.count);
    EXPECT_EQ(board_width, b.expected_width);
    EXPECT_EQ(board_height, b.expected_height);
    EXPECT_EQ(satellite_count, b.expected_count);
    EXPECT_EQ(satellites_in_play(), b.expected_count);
}

// Width and height are held within 1 to 26, and the count within 1 to the number of squares: 7
// satellites on a 3 by 2 board become 6, and 0 or -2 become 1.
INSTANTIATE_TEST_SUITE_P(OutOfRange, InitBoardBounds,
                         ::testing::Values(Bounds{0, 5, 1, 1, 5, 1}, Bounds{-3, -3, 1, 1, 1, 1},
                                           Bounds{30, 27, 5, 26, 26, 5}, Bounds{3, 2, 7, 3, 2, 6},
                                           Bounds{4, 4, 0, 4, 4, 1}, Bounds{4, 4, -2, 4, 4, 1},
                                           Bounds{26, 26, 1000, 26, 26, 676}));

} // namespace
