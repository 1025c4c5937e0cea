// Accepted swaps resolved to rest per second, on square boards of five colours (side 9, 16, 32,
// 64), headless: each iteration plays the move search's first legal swap through the real input
// and runs the game until the board is at rest again. The cost per swap must grow no faster than
// the cells. Run: build/bench/bonbon_bench --benchmark_filter=Swap
#include <benchmark/benchmark.h>

#include "BenchLevel.h"
#include "board/MoveSearch.h"

namespace bonbon {
namespace {

void BM_SwapResolvedToRest(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    bench::BenchBoard board(bench::FiveColourBoard(1000000, side).dump());
    if (!board.error.empty()) {
        state.SkipWithError(board.error.c_str());
        return;
    }
    GameLogicDriver& driver = board.driver;
    int64_t accepted = 0;
    for (auto _ : state) {
        const auto move = CheckStalemate();
        if (!move) {
            state.SkipWithError("no legal move left");
            return;
        }
        for (const auto& [cell, dir] : *move) {
            if (dir != OrientationType::NONE) accepted += driver.PlaySwap(cell.row, cell.col, dir);
        }
        driver.RunToRest();
    }
    state.counters["swaps_per_s"] =
        benchmark::Counter(static_cast<double>(accepted), benchmark::Counter::kIsRate);
    state.counters["frames_per_swap"] =
        static_cast<double>(driver.steps) / static_cast<double>(std::max<int64_t>(accepted, 1));
}
BENCHMARK(BM_SwapResolvedToRest)
    ->ArgName("side")
    ->Arg(9)
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bonbon
