// The board's direction counts around satellites placed by hand.
#include "board_helpers.h"

#include <ostream>
#include <string>

// `directions` is the count expected at (x, y); the cases below expect 0 on a position that itself
// holds a satellite.
struct Probe {
    std::int16_t x, y;
    std::int16_t directions;
};

// `name` becomes the suffix of the test's name, so it must be unique and hold only letters and
// digits. The positions in `satellites` must differ, because a repeated one makes the board draw
// again and the script no longer matches.
struct DirectionsCase {
    std::string name;
    std::int16_t xSize, ySize;
    std::vector<Pos> satellites;
    std::vector<Probe> probes;
};

// GoogleTest finds this by its name and argument type and prints the case's name instead of raw
// bytes.
void PrintTo(const DirectionsCase& c, std::ostream* os)
{
    *os << c.name;
}

class BoardDirections : public testing::TestWithParam<DirectionsCase> {};

TEST_P(BoardDirections, CountsDirectionsHoldingASatellite)
{
    const DirectionsCase& c = GetParam();
    Board board;
    StartWith(board, c.xSize, c.ySize, c.satellites);
    for (const Probe& p : c.probes) {
        EXPECT_EQ(board.Directions(p.x, p.y), p.directions) << "at (" << p.x << ", " << p.y << ")";
    }
}

// In "TwoOnOneRow", (4, 1) counts 2 because two diagonal steps reach (2, 3) on one side and (6, 3)
// on the other, while (4, 0) is on no line with either and counts 0. In "FarCorners", (12, 12)
// sees only (0, 0) and (25, 25), and (13, 12) only the other two corners.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardDirections,
    testing::Values(
        // The satellite at (6, 3) hides behind the one at (2, 3) seen from (0, 3).
        DirectionsCase{
            "TwoOnOneRow",
            9,
            7,
            {{2, 3}, {6, 3}},
            {{0, 3, 1}, {4, 3, 2}, {4, 1, 2}, {4, 0, 0}, {8, 3, 1}, {2, 3, 0}, {6, 3, 0}}},
        DirectionsCase{"RingOfEight",
                       5,
                       5,
                       {{0, 0}, {2, 0}, {4, 0}, {0, 2}, {4, 2}, {0, 4}, {2, 4}, {4, 4}},
                       {{2, 2, 8}, {1, 1, 4}, {1, 0, 2}, {0, 0, 0}, {2, 0, 0}, {4, 4, 0}}},
        // Each ray towards the neighbouring satellite stops at once.
        DirectionsCase{"SideBySide",
                       9,
                       7,
                       {{3, 0}, {4, 0}},
                       {{0, 0, 1}, {8, 0, 1}, {3, 1, 2}, {4, 1, 2}, {3, 0, 0}, {4, 0, 0}}},
        // Rays reach across the whole largest board.
        DirectionsCase{"FarCorners",
                       26,
                       26,
                       {{0, 0}, {25, 0}, {0, 25}, {25, 25}},
                       {{12, 12, 2}, {13, 12, 2}, {5, 0, 2}, {0, 12, 2}, {1, 2, 0}}},
        DirectionsCase{"OneByOneFull", 1, 1, {{0, 0}}, {{0, 0, 0}}},
        DirectionsCase{"TwoByOneFull", 2, 1, {{1, 0}, {0, 0}}, {{0, 0, 0}, {1, 0, 0}}}),
    [](const testing::TestParamInfo<DirectionsCase>& info) { return info.param.name; });
