// Level play with scoring on, on the 9 x 9 board of five colours with the level controller
// running as the game screen runs it (score pop-ups, objective icons, the won-level sequence):
// - BM_FrameDuringWonLevelBonus: the heaviest won-level bonus. The level asks for one "A" and
//   leaves 100 moves, so every plain candy on the board becomes a small colour bomb and is
//   fired. Each frame from the win to the win screen is one step and one draw of the game
//   window (software renderer, changed parts only, the present), timed frame by frame.
// - BM_SwapResolvedWithScoring: accepted swaps resolved to rest per second, headless, with every
//   score rule and pop-up on. The objective asks for a colour the board never deals, so no
//   objective icon holds the rest: the difference to BM_SwapResolvedToRest is the level
//   controller and its scoring.
// Run: SDL_VIDEODRIVER=offscreen build/bench/bonbon_bench --benchmark_filter='WonLevel|Scoring'
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "BenchLevel.h"
#include "PresentedFrame.h"
#include "board/MoveSearch.h"
#include "core/BoardRunState.h"
#include "engine/sdl/SdlWindow.h"
#include "play/PassLevel.h"

namespace bonbon {
namespace {

constexpr int64_t kMaxFrames = 36000;  // ten minutes of game time

// The board with the level controller set up on it, the camera on the board's centre.
PassLevel& StartController(bench::BenchBoard& board) {
    board.runtime.GetCamera().center = {kCandySzie * 4, kCandySzie * 4};
    PassLevel& level = board.runtime.Spawn<PassLevel>(nullptr);
    board.runtime.Step();
    return level;
}

// The move search's first move, played; false when the board has none.
bool PlayFirstMove(GameLogicDriver& driver, int64_t& accepted) {
    const auto move = CheckStalemate();
    if (!move) return false;
    for (const auto& [cell, dir] : *move) {
        if (dir != OrientationType::NONE) accepted += driver.PlaySwap(cell.row, cell.col, dir);
    }
    return true;
}

void BM_FrameDuringWonLevelBonus(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    nlohmann::json doc = bench::NineByNineFiveColours(100);
    doc["Objective"]["target"] = nlohmann::json::array({{{"A", 1}}});
    bench::BenchBoard board(doc.dump());
    if (!board.error.empty()) {
        state.SkipWithError(board.error.c_str());
        return;
    }
    PassLevel& level = StartController(board);
    engine::SdlWindow window;
    if (!window.Open(engine::WindowOptions{}, *DataManager::Get().resources)) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    window.Draw(board.runtime);
    // Untimed: moves until one is won (its last icon may still be on the way).
    int64_t accepted = 0;
    while (!PassLevel::isWinFlag()) {
        if (!PlayFirstMove(board.driver, accepted)) {
            state.SkipWithError("no move left before the win");
            return;
        }
        for (int i = 0; i < 600 && !PassLevel::isWinFlag(); ++i) {
            board.runtime.Step();
            window.Draw(board.runtime);
        }
    }
    bench::FrameTally tally{2.0};
    for (auto _ : state) {
        while (!level.isWinSequenceOver && tally.frames < kMaxFrames) {
            tally.Add(bench::PresentedFrameMs(board.runtime, window));
        }
    }
    tally.Report(state);
    state.counters["score"] = LevelManager::Get().LevelScore;
}
// Time is the wall clock of the whole sequence; CPU is the whole process's over it.
BENCHMARK(BM_FrameDuringWonLevelBonus)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_SwapResolvedWithScoring(benchmark::State& state) {
    nlohmann::json doc = bench::NineByNineFiveColours(1000000);
    doc["Objective"]["target"] = nlohmann::json::array({{{"F", 1000000}}});
    bench::BenchBoard board(doc.dump());
    if (!board.error.empty()) {
        state.SkipWithError(board.error.c_str());
        return;
    }
    PassLevel& level = StartController(board);
    GameLogicDriver driver(board.runtime, [&level] { return level.IsSettled(); });
    driver.budget = INT64_MAX;
    int64_t accepted = 0;
    for (auto _ : state) {
        if (!PlayFirstMove(driver, accepted)) {
            state.SkipWithError("no legal move left");
            return;
        }
        driver.RunToRest();
    }
    state.counters["swaps_per_s"] =
        benchmark::Counter(static_cast<double>(accepted), benchmark::Counter::kIsRate);
    state.counters["frames_per_swap"] =
        static_cast<double>(driver.steps) / static_cast<double>(std::max<int64_t>(accepted, 1));
    state.counters["score"] = LevelManager::Get().LevelScore;
}
BENCHMARK(BM_SwapResolvedWithScoring)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace bonbon
