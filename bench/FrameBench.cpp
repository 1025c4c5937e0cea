// Window frame CPU on the heaviest cascade: two colour bombs swapped with each other clear the
// whole board and refill it. Each frame is one step and one draw the way the game window draws
// it: SdlWindow::Draw on the desktop's 405 x 720 window with the software renderer, changed
// parts only, and the present. The present is what runs the renderer's queued copies, so every
// painted pixel is paid inside the timed frame; a 1 x 1 read-back after it makes sure nothing is
// left queued. The one benchmark iteration is the whole cascade, timed frame by frame; the
// counters give the mean and the worst frame.
// Run: SDL_VIDEODRIVER=offscreen build/bench/bonbon_bench --benchmark_filter=Frame
// (or under Xvfb with SDL_VIDEODRIVER=x11 to pay the X server's copy too)
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "BenchLevel.h"
#include "PresentedFrame.h"
#include "core/DataManager.h"
#include "engine/sdl/SdlWindow.h"

namespace bonbon {
namespace {

constexpr int kBombRow = 4;
constexpr int kBombCol = 4;
constexpr int64_t kMaxFrames = 3600;  // a minute of game time: the cascade ends well before

// A 9 x 9 level of five colours with colour bombs at (4, 4) and (4, 5).
std::string TwoBombs() {
    nlohmann::json level = bench::NineByNineFiveColours(1000);
    auto& obj = level["board"]["obj"];
    obj[kBombRow][kBombCol] = "A#7#0#@#";
    obj[kBombRow][kBombCol + 1] = "B#7#0#@#";
    return level.dump();
}

void BM_FrameOnBombCascade(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    bench::BenchBoard board(TwoBombs());
    if (!board.error.empty()) {
        state.SkipWithError(board.error.c_str());
        return;
    }
    engine::Runtime& runtime = board.runtime;
    GameLogicDriver& driver = board.driver;
    engine::SdlWindow window;
    if (!window.Open(engine::WindowOptions{}, *DataManager::Get().resources)) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    window.Draw(runtime);  // the pictures are rasterised before timing starts
    if (!driver.PlaySwap(kBombRow, kBombCol, OrientationType::Right)) {
        state.SkipWithError("the bomb swap was refused");
        return;
    }
    bench::FrameTally tally{3.0};
    for (auto _ : state) {
        // The cascade is over once the board has been still for a beat.
        for (int quiet = 0; quiet < GameLogicDriver::kQuietSteps && tally.frames < kMaxFrames;) {
            tally.Add(bench::PresentedFrameMs(runtime, window));
            quiet = BoardAtRest() ? quiet + 1 : 0;
        }
    }
    tally.Report(state);
    state.counters["textures"] = static_cast<double>(window.CachedTextures());
}
// One pass over the cascade, frame by frame, until the board rests. Time is the wall clock of the
// pass; CPU is the whole process's over it (every thread), so work done outside the timed frames
// or on another thread would show as a gap between the two.
BENCHMARK(BM_FrameOnBombCascade)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace bonbon
