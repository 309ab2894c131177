// Checks and marks on the board, their refusals, and the counters they move.
#include "board_helpers.h"

#include <climits>
#include <cstdlib>

namespace {

// Holds what checks and marks can change, so that one comparison shows whether a refused call left
// a trace. Satellites are left out, since no move places or removes them.
struct State {
    std::int16_t found, misses;
    std::vector<bool> marked, checked;
    bool operator==(const State&) const = default;
};

// Both vectors are filled column by column. Two snapshots can be compared only when they come from
// boards with the same sides, because the sides are not stored.
State Snapshot(const Board& board)
{
    State s{board.Found(), board.Misses(), {}, {}};
    for (std::int16_t x = 0; x < board.XSize(); ++x) {
        for (std::int16_t y = 0; y < board.YSize(); ++y) {
            s.marked.push_back(board.IsMarked(x, y));
            s.checked.push_back(board.IsChecked(x, y));
        }
    }
    return s;
}

// Expects the queries to answer false or zero and both moves to be refused at a position that must
// lie outside the current sides. The board is not const because Check and ToggleMark are really
// called.
void ExpectOutside(Board& board, std::int16_t x, std::int16_t y)
{
    SCOPED_TRACE(testing::Message() << "at (" << x << ", " << y << ")");
    const State before = Snapshot(board);
    EXPECT_FALSE(board.IsChecked(x, y));
    EXPECT_FALSE(board.IsMarked(x, y));
    EXPECT_FALSE(board.HasSatellite(x, y));
    EXPECT_EQ(board.Directions(x, y), 0);
    EXPECT_FALSE(board.Check(x, y));
    EXPECT_FALSE(board.ToggleMark(x, y));
    // Catches a write that lands on another position in play, for example through an index that
    // wraps into the next column, as well as a moved counter.
    EXPECT_TRUE(Snapshot(board) == before);
}

// Most tests play on 9 x 7 with satellites at (2, 3) and (6, 3).
class BoardPlay : public testing::Test {
protected:
    void SetUp() override { StartWith(board, 9, 7, {{2, 3}, {6, 3}}); }
    Board board;
};

} // namespace

// The refused check must not count as a miss: Misses stays 0 until the mark is gone and the second
// check succeeds.
TEST_F(BoardPlay, MarkBlocksCheckUntilRemoved)
{
    EXPECT_TRUE(board.ToggleMark(4, 4));
    EXPECT_TRUE(board.IsMarked(4, 4));
    EXPECT_FALSE(board.Check(4, 4));
    EXPECT_FALSE(board.IsChecked(4, 4));
    EXPECT_EQ(board.Misses(), 0);
    EXPECT_TRUE(board.ToggleMark(4, 4));
    EXPECT_FALSE(board.IsMarked(4, 4));
    EXPECT_TRUE(board.Check(4, 4));
    EXPECT_TRUE(board.IsChecked(4, 4));
    EXPECT_EQ(board.Misses(), 1);
}

TEST_F(BoardPlay, RefusalsReturnFalseAndChangeNothing)
{
    // These four moves prepare one marked empty position, one marked satellite, one checked empty
    // position and one checked satellite, the four states that the table below needs.
    ASSERT_TRUE(board.ToggleMark(0, 0));
    ASSERT_TRUE(board.ToggleMark(6, 3));
    ASSERT_TRUE(board.Check(1, 1));
    ASSERT_TRUE(board.Check(2, 3));
    const State before = Snapshot(board);
    // One hit and one miss prove that the preparation took effect; otherwise the refusals below
    // could pass for the wrong reason.
    ASSERT_EQ(before.found, 1);
    ASSERT_EQ(before.misses, 1);

    enum class Op { Check, ToggleMark };
    struct Refusal {
        Op op;
        std::int16_t x, y;
        const char* why;
    };
    // Each entry has a single reason to be refused. Where one coordinate is out of range, the
    // other is valid, so both range tests are exercised on their own at each end.
    const Refusal refusals[] = {
        {Op::Check, 9, 0, "column at xSize"},       {Op::Check, 0, 7, "row at ySize"},
        {Op::Check, -1, 0, "negative column"},      {Op::Check, 0, -1, "negative row"},
        {Op::Check, 0, 0, "marked empty"},          {Op::Check, 6, 3, "marked satellite"},
        {Op::Check, 1, 1, "checked empty"},         {Op::Check, 2, 3, "checked satellite"},
        {Op::ToggleMark, 9, 0, "column at xSize"},  {Op::ToggleMark, 0, 7, "row at ySize"},
        {Op::ToggleMark, -1, 3, "negative column"}, {Op::ToggleMark, 3, -1, "negative row"},
        {Op::ToggleMark, 1, 1, "checked empty"},    {Op::ToggleMark, 2, 3, "checked satellite"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.why);
        bool done = r.op == Op::Check ? board.Check(r.x, r.y) : board.ToggleMark(r.x, r.y);
        EXPECT_FALSE(done);
        EXPECT_TRUE(Snapshot(board) == before);
    }
}

// Uses the largest sides because there an index just past the edge is also past the last column or
// row the board can have. The extreme 16-bit values would lead far beyond it if they were used
// before the range test.
TEST_F(BoardPlay, QueriesOutsideTheLargestBoardAnswerFalseOrZero)
{
    ClearRandomScript();
    srandom(11);
    board.Init(26, 26, 127);
    const Pos outside[] = {{26, 0},  {0, 26},       {-1, 0},       {0, -1},       {-1, -1},
                           {26, 26}, {SHRT_MAX, 0}, {0, SHRT_MAX}, {SHRT_MIN, 0}, {0, SHRT_MIN}};
    for (const Pos& p : outside) {
        ExpectOutside(board, p.x, p.y);
    }
}

// Replaces the fixture's game with a 3 x 3 one. Each step lists the counters expected after its
// check, so the order of the steps matters: `left` is 2 minus `found`, and misses grow only on
// empty positions.
TEST_F(BoardPlay, CountersFollowAGameToItsEnd)
{
    StartWith(board, 3, 3, {{0, 0}, {2, 2}});
    struct Step {
        std::int16_t x, y;
        std::int16_t found, misses, left;
    };
    const Step steps[] = {
        {1, 0, 0, 1, 2},
        {0, 0, 1, 1, 1},
        {1, 1, 1, 2, 1},
        {2, 1, 1, 3, 1},
        {2, 2, 2, 3, 0},
        // A won board is not locked: one more empty position is a miss.
        {0, 2, 2, 4, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "check (" << s.x << ", " << s.y << ")");
        EXPECT_TRUE(board.Check(s.x, s.y));
        EXPECT_EQ(board.Found(), s.found);
        EXPECT_EQ(board.Misses(), s.misses);
        EXPECT_EQ(board.SatellitesLeft(), s.left);
        EXPECT_EQ(board.SatelliteCount(), 2);
    }
}

// Fills the largest board before starting a small one, so that anything Init fails to reset shows
// up as a leftover mark, check, satellite or counter.
TEST_F(BoardPlay, SmallerGameForgetsTheLargerOne)
{
    ClearRandomScript();
    srandom(5);
    board.Init(26, 26, 127);
    for (std::int16_t x = 0; x < 26; ++x) {
        for (std::int16_t y = 0; y < 26; ++y) {
            // Positions with an even sum are checked and the others marked, which touches all 676.
            // Each is visited once, so no call has a reason to be refused.
            ASSERT_TRUE((x + y) % 2 == 0 ? board.Check(x, y) : board.ToggleMark(x, y));
        }
    }
    // Makes sure there is a hit to forget; with Found still at 0 the later comparison would prove
    // nothing.
    ASSERT_GT(board.Found(), 0);

    StartWith(board, 9, 7, {{8, 6}});
    EXPECT_EQ(board.XSize(), 9);
    EXPECT_EQ(board.YSize(), 7);
    EXPECT_EQ(board.Found(), 0);
    EXPECT_EQ(board.Misses(), 0);
    EXPECT_EQ(board.SatellitesLeft(), 1);
    for (std::int16_t x = 0; x < 9; ++x) {
        for (std::int16_t y = 0; y < 7; ++y) {
            EXPECT_FALSE(board.IsMarked(x, y));
            EXPECT_FALSE(board.IsChecked(x, y));
            EXPECT_EQ(board.HasSatellite(x, y), x == 8 && y == 6);
        }
    }
    // The only satellite is at (8, 6). No line joins it to (0, 0), it lies straight down from (8,
    // 0), and six diagonal steps lead to it from (2, 0). A satellite left from the larger game
    // could raise these counts.
    EXPECT_EQ(board.Directions(0, 0), 0);
    EXPECT_EQ(board.Directions(8, 0), 1);
    EXPECT_EQ(board.Directions(2, 0), 1);
    // These 676 - 63 = 613 positions were in play in the larger game and now must answer as
    // outside.
    for (std::int16_t x = 0; x < 26; ++x) {
        for (std::int16_t y = 0; y < 26; ++y) {
            if (x >= 9 || y >= 7) {
                ExpectOutside(board, x, y);
            }
        }
    }
    // Also proves that the position with the satellite is free to check, neither marked nor
    // checked by the earlier game.
    EXPECT_TRUE(board.Check(8, 6));
    EXPECT_EQ(board.SatellitesLeft(), 0);
}
