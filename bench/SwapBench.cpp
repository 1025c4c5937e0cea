// Accepted swaps resolved to rest per second, headless: each iteration plays the move search's
// first legal swap through the real input and runs the game until the board is at rest again
// (after-move actions and belt step included). On square boards of five colours (side 9, 16,
// 32, 48, 64: the cost per swap must grow no faster than the cells), and on the shipped level 38
// (crates, jelly, a chain and a belt) with a budget and a target that never end it. Run: build/bench/bonbon_bench --benchmark_filter=Swap
#include <benchmark/benchmark.h>

#include "BenchLevel.h"
#include "board/MoveSearch.h"
#include "engine/Resources.h"

namespace bonbon {
namespace {

// Level 38 as shipped, played without end.
std::string LayersLevel() {
    const auto text = engine::Resources(BONBON_DATA_DIR).LoadText("Data/level/lv38_1.json");
    if (!text) return {};
    nlohmann::json level = nlohmann::json::parse(*text);
    level["Objective"]["imove"] = 1000000;
    level["Objective"]["target"] = nlohmann::json::array({{{"A", 1000000}}});
    return level.dump();
}

void PlaySwapsToRest(benchmark::State& state, const std::string& levelText) {
    bench::BenchBoard board(levelText);
    if (!board.error.empty()) {
        state.SkipWithError(board.error.c_str());
        return;
    }
    GameLogicDriver& driver = board.driver;
    // As the sim does: a board whose cascade never ends (large boards can set off one) stops the
    // run with a message rather than timing for ever.
    driver.budget = GameLogicDriver::kStepBudget;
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
        if (!driver.RunToRest()) {
            state.SkipWithError("the board found no rest after a swap");
            return;
        }
    }
    state.counters["swaps_per_s"] =
        benchmark::Counter(static_cast<double>(accepted), benchmark::Counter::kIsRate);
    state.counters["frames_per_swap"] =
        static_cast<double>(driver.steps) / static_cast<double>(std::max<int64_t>(accepted, 1));
}

void BM_SwapResolvedToRest(benchmark::State& state) {
    PlaySwapsToRest(state, bench::FiveColourBoard(1000000, static_cast<int>(state.range(0))).dump());
}
BENCHMARK(BM_SwapResolvedToRest)
    ->ArgName("side")
    ->Arg(9)
    ->Arg(16)
    ->Arg(32)
    ->Arg(48)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);

void BM_SwapResolvedToRestLayers(benchmark::State& state) {
    PlaySwapsToRest(state, LayersLevel());
}
BENCHMARK(BM_SwapResolvedToRestLayers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bonbon
