#pragma once

// For the board tests: games whose satellites lie where a test puts them.

#include "board.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

struct Pos {
    std::int16_t x;
    std::int16_t y;
};

// Starts a game whose satellites lie exactly at `at`: each position is
// scripted as the column draw followed by the row draw.
inline void StartWith(Board& board, std::int16_t xSize, std::int16_t ySize,
                      const std::vector<Pos>& at)
{
    std::vector<long> draws;
    for (const Pos& p : at) {
        draws.push_back(p.x);
        draws.push_back(p.y);
    }
    ScriptRandom(draws);
    board.Init(xSize, ySize, static_cast<std::int16_t>(at.size()));
    ClearRandomScript();
    ASSERT_EQ(board.SatelliteCount(), static_cast<std::int16_t>(at.size()));
}

// Satellites found by asking every position in play.
inline int SatellitesInPlay(const Board& board)
{
    int n = 0;
    for (std::int16_t x = 0; x < board.XSize(); ++x) {
        for (std::int16_t y = 0; y < board.YSize(); ++y) {
            n += board.HasSatellite(x, y) ? 1 : 0;
        }
    }
    return n;
}
