// What starting a game costs: Board::Init on small and large boards.
#include "board.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_Init(benchmark::State& state)
{
    const auto x = static_cast<std::int16_t>(state.range(0));
    const auto y = static_cast<std::int16_t>(state.range(1));
    const auto count = static_cast<std::int16_t>(state.range(2));
    srandom(1);
    Board board;
    for (auto _ : state) {
        board.Init(x, y, count);
        benchmark::DoNotOptimize(board);
    }
}

} // namespace

// The start-of-run game and the largest board with the most satellites.
BENCHMARK(BM_Init)->Args({9, 7, 4})->Args({26, 26, 127});
