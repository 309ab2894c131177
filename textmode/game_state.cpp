// The text-mode game's state and its start: satellites at random, then the direction counts.
#include "game_state.h"

#include <algorithm>
#include <cstdlib>

std::int32_t board_width = 9;
std::int32_t board_height = 7;
std::int32_t satellite_count = 4;
std::int32_t misses = 0;
std::int32_t found = 0;
Square board[MAX_SIDE][MAX_SIDE];
Position satellites[MAX_SQUARES];

namespace {

struct Step {
    std::int32_t dx;
    std::int32_t dy;
};

// Up, up-right, right, down-right, down, down-left, left, up-left; up is towards row 0.
constexpr Step directions[8] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};

bool on_board(std::int32_t x, std::int32_t y)
{
    return x >= 0 && x < board_width && y >= 0 && y < board_height;
}

void place_satellites()
{
    std::int32_t i = 0;
    while (i < satellite_count) {
        std::int32_t px = static_cast<std::int32_t>(random() % board_width);
        std::int32_t py = static_cast<std::int32_t>(random() % board_height);
        if (board[px][py].satellite) {
            continue;
        }
        board[px][py].satellite = 1;
        satellites[i] = {px, py};
        ++i;
    }
}

// Each ray stops at the first satellite, so an empty square is counted once
// per direction, from the nearest satellite that lies that way.
void count_directions()
{
    for (std::int32_t i = 0; i < satellite_count; ++i) {
        for (const Step& step : directions) {
            std::int32_t x = satellites[i].x + step.dx;
            std::int32_t y = satellites[i].y + step.dy;
            while (on_board(x, y) && !board[x][y].satellite) {
                ++board[x][y].directions;
                x += step.dx;
                y += step.dy;
            }
        }
    }
}

} // namespace

void init_board(std::int32_t width, std::int32_t height, std::int32_t count)
{
    // Out-of-range sizes are pulled into the board, so that placement always
    // has a free square to draw and a game always has a satellite to find.
    board_width = std::clamp(width, 1, MAX_SIDE);
    board_height = std::clamp(height, 1, MAX_SIDE);
    satellite_count = std::clamp(count, 1, board_width * board_height);
    misses = 0;
    found = 0;
    for (std::int32_t x = 0; x < board_width; ++x) {
        for (std::int32_t y = 0; y < board_height; ++y) {
            board[x][y] = Square{};
        }
    }
    place_satellites();
    count_directions();
}
