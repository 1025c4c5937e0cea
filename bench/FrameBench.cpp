// Window frame CPU on the heaviest cascade: two colour bombs swapped with each other clear the
// whole board and refill it. The board is drawn with the software renderer into an offscreen
// window after every step; the one benchmark iteration is the whole cascade, timed frame by frame
// (one step and one draw). The counters give the mean and the worst frame.
// Run: SDL_VIDEODRIVER=offscreen build/bench/bonbon_bench --benchmark_filter=Frame
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "BenchLevel.h"
#include "core/DataManager.h"
#include "engine/sdl/SdlRenderer.h"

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
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("frame", 0, 0, 720, 1280, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (sdl == nullptr) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        bench::BenchBoard board(TwoBombs());
        if (!board.error.empty()) {
            state.SkipWithError(board.error.c_str());
            return;
        }
        engine::Runtime& runtime = board.runtime;
        GameLogicDriver& driver = board.driver;
        engine::SdlRenderer renderer(sdl, *DataManager::Get().resources);
        renderer.Draw(runtime);  // the pictures are rasterised before timing starts
        if (!driver.PlaySwap(kBombRow, kBombCol, OrientationType::Right)) {
            state.SkipWithError("the bomb swap was refused");
            return;
        }
        double worst = 0;
        double total = 0;
        int64_t frames = 0;
        int64_t slow = 0;  // frames over the 2 ms goal
        for (auto _ : state) {
            // The cascade is over once the board has been still for a beat.
            for (int quiet = 0; quiet < GameLogicDriver::kQuietSteps && frames < kMaxFrames;) {
                const auto start = std::chrono::steady_clock::now();
                runtime.Step();
                renderer.Draw(runtime);
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - start;
                worst = std::max(worst, took.count());
                total += took.count();
                slow += took.count() > 2.0;
                ++frames;
                quiet = BoardAtRest() ? quiet + 1 : 0;
            }
        }
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["mean_ms"] = total / static_cast<double>(std::max<int64_t>(frames, 1));
        state.counters["max_ms"] = worst;
        state.counters["over_2ms"] = static_cast<double>(slow);
        state.counters["textures"] = static_cast<double>(renderer.CachedTextures());
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
}
// One pass over the cascade, frame by frame, until the board rests.
BENCHMARK(BM_FrameOnBombCascade)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bonbon
