// Random games keep the board's invariants; a seed gives one layout.
#include "board_helpers.h"

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

// Counted without the board's own rays: a direction counts when any position
// along it holds a satellite, however many lie there.
int BruteForceDirections(const Board& board, int x, int y)
{
    // A position holding a satellite counts 0, whatever lies around it, which is the rule
    // Board::Directions is expected to follow too.
    if (board.HasSatellite(x, y)) {
        return 0;
    }
    int n = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) {
                continue;
            }
            bool seen = false;
            // Two positions on one line are at most MAX_SIDE - 1 steps apart, so this range covers
            // the longest ray on a board of any allowed size.
            for (int k = 1; k < MAX_SIDE; ++k) {
                int px = x + k * dx;
                int py = y + k * dy;
                // The range test comes first, so only positions in play are asked. The loop
                // doesn't stop at the edge or at the first satellite; `seen` keeps the result to
                // one per direction.
                if (px >= 0 && py >= 0 && px < board.XSize() && py < board.YSize()) {
                    seen = seen || board.HasSatellite(px, py);
                }
            }
            n += seen ? 1 : 0;
        }
    }
    return n;
}

// Recounts hits and checked positions from the single answers and compares them with the board's
// own counters. It only reads, so it can run before and after play.
void ExpectInvariants(const Board& board)
{
    int checked = 0;
    int foundHere = 0;
    for (std::int16_t x = 0; x < board.XSize(); ++x) {
        for (std::int16_t y = 0; y < board.YSize(); ++y) {
            SCOPED_TRACE(testing::Message() << "at (" << x << ", " << y << ")");
            EXPECT_FALSE(board.IsMarked(x, y) && board.IsChecked(x, y));
            EXPECT_GE(board.Directions(x, y), 0);
            EXPECT_LE(board.Directions(x, y), 8);
            // A failed ASSERT leaves this function only, and the calling test goes on. It spares a
            // report for each remaining position once the two counts disagree.
            ASSERT_EQ(board.Directions(x, y), BruteForceDirections(board, x, y));
            checked += board.IsChecked(x, y) ? 1 : 0;
            foundHere += board.IsChecked(x, y) && board.HasSatellite(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(SatellitesInPlay(board), board.SatelliteCount());
    EXPECT_EQ(board.Found(), foundHere);
    // Each checked position was either a hit or a miss, so the two counters together must give the
    // number of checked positions.
    EXPECT_EQ(board.Found() + board.Misses(), checked);
    EXPECT_LE(board.Found(), board.SatelliteCount());
    EXPECT_EQ(board.SatellitesLeft(), board.SatelliteCount() - board.Found());
}

// Checks and marks at random, a few of them just outside the board.
void PlayAtRandom(Board& board, std::mt19937& gen)
{
    // Both ends of the distribution are included: on 9 columns it gives -1 to 9, where -1 and 9
    // are outside.
    std::uniform_int_distribution<int> col(-1, board.XSize());
    std::uniform_int_distribution<int> row(-1, board.YSize());
    // Three tries per position, 189 on a 9 x 7 board, are enough to run often into positions
    // already marked or checked.
    for (int i = 0; i < 3 * board.XSize() * board.YSize(); ++i) {
        auto x = static_cast<std::int16_t>(col(gen));
        auto y = static_cast<std::int16_t>(row(gen));
        // About one try in three is a mark. The answers are ignored because refusals are expected
        // here; what counts is that the invariants hold afterwards.
        if (gen() % 3 == 0) {
            board.ToggleMark(x, y);
        } else {
            board.Check(x, y);
        }
    }
}

// Holds one flag per position without the sides, so only layouts of boards with the same sides can
// be compared.
struct Layout {
    std::vector<bool> satellites;
    bool operator==(const Layout&) const = default;
};

Layout LayoutOf(const Board& board)
{
    Layout l;
    for (std::int16_t x = 0; x < board.XSize(); ++x) {
        for (std::int16_t y = 0; y < board.YSize(); ++y) {
            l.satellites.push_back(board.HasSatellite(x, y));
        }
    }
    return l;
}

} // namespace

// Plays 150 x 6 = 900 games: for each seed the five fixed sizes and one drawn from that seed.
TEST(BoardRandomGames, InvariantsHoldOverManySeeds)
{
    ClearRandomScript();
    struct Size {
        std::int16_t x, y, count;
    };
    std::vector<Size> sizes = {{9, 7, 4}, {26, 26, 127}, {3, 3, 9}, {2, 1, 2}, {26, 1, 30}};
    for (unsigned seed = 1; seed <= 150; ++seed) {
        // Two separate generators are seeded alike: `srandom` feeds the board's placement, while
        // `gen` chooses the extra size and the moves. A failing seed can thus be replayed on its
        // own only if the games before it under that seed are replayed as well.
        srandom(seed);
        std::mt19937 gen(seed);
        std::uniform_int_distribution<int> side(1, MAX_SIDE);
        std::uniform_int_distribution<int> count(1, 140);
        sizes.push_back({static_cast<std::int16_t>(side(gen)), static_cast<std::int16_t>(side(gen)),
                         static_cast<std::int16_t>(count(gen))});
        for (const Size& s : sizes) {
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << ", " << s.x << "x" << s.y << "x" << s.count);
            Board board;
            board.Init(s.x, s.y, s.count);
            // The sizes used here are already within 1 to MAX_SIDE and the counts at least 1, so
            // only the upper limits matter: {26, 1, 30} gives min(30, 127, 14) = 14.
            // `int{s.count}` is needed because std::min takes a list of one type.
            int expected = std::min({int{s.count}, 127, s.x * s.y / 2 + 1});
            ASSERT_EQ(board.SatelliteCount(), expected);
            EXPECT_EQ(board.Found(), 0);
            EXPECT_EQ(board.Misses(), 0);
            ExpectInvariants(board);
            PlayAtRandom(board, gen);
            ExpectInvariants(board);
        }
        // Removes this seed's own size so that the list doesn't grow and the next seed again
        // starts from the five fixed ones.
        sizes.pop_back();
    }
}

// Seeds again before the second Init, since the first has already advanced the generator. Using
// the same board twice also shows that a layout doesn't depend on the game before it.
TEST(BoardRandomGames, LayoutFollowsTheSeedOfTheRuntimeGenerator)
{
    ClearRandomScript();
    Board board;
    std::vector<Layout> bySeed;
    for (unsigned seed = 1; seed <= 5; ++seed) {
        srandom(seed);
        board.Init(9, 7, 4);
        Layout first = LayoutOf(board);
        srandom(seed);
        board.Init(9, 7, 4);
        EXPECT_TRUE(LayoutOf(board) == first) << "seed " << seed;
        bySeed.push_back(first);
    }
    // Only asks that the five layouts are not all equal. Two seeds may give the same layout by
    // chance, but five equal ones would mean that the seed has no effect.
    EXPECT_FALSE(std::all_of(bySeed.begin(), bySeed.end(),
                             [&](const Layout& l) { return l == bySeed.front(); }));
}
