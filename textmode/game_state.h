#pragma once

// The text-mode game: its board, counters and satellites, and a new game's start.

#include <cstdint>

constexpr std::int32_t MAX_SIDE = 26;
constexpr std::int32_t MAX_SQUARES = MAX_SIDE * MAX_SIDE;

struct Square {
    std::int32_t directions; // directions holding at least one satellite, 0..8
    std::int32_t satellite;
    std::int32_t marked;
    std::int32_t checked;
};

struct Position {
    std::int32_t x;
    std::int32_t y;
};

extern std::int32_t board_width;
extern std::int32_t board_height;
extern std::int32_t satellite_count;
extern std::int32_t misses;
extern std::int32_t found;
// Indexed [x][y]; only x < board_width and y < board_height are in play.
extern Square board[MAX_SIDE][MAX_SIDE];
// The satellites in the order they were placed; the first satellite_count are valid.
extern Position satellites[MAX_SQUARES];

// Starts a new game of the given size with count satellites placed at random.
void init_board(std::int32_t width, std::int32_t height, std::int32_t count);
