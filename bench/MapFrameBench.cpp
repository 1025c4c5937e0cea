// The level map as the player pays for it: frames while a finger drags the map upwards across
// many tiles (each frame one step and one draw the way the game window draws it: SdlWindow::Draw
// on the desktop's 405 x 720 window with the software renderer, and the present, with a 1 x 1
// read-back so nothing is left queued), and leaving the map scene (clearing its objects and
// nodes). The counters give the mean and the worst frame.
// Run: SDL_VIDEODRIVER=offscreen build/bench/bonbon_bench --benchmark_filter=Map
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>

#include "PresentedFrame.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "engine/sdl/SdlWindow.h"
#include "map/MapController.h"
#include "map/MapLayouts.h"
#include "profile/InitGame.h"
#include "shell/SceneManager.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"
#include "shell/UI.h"
#include "shell/UIManager.h"

namespace bonbon {
namespace {

constexpr int kDragFrames = 600;      // ten seconds of dragging
constexpr float kPixelsPerFrame = 9;  // a steady drag, 540 layout pixels a second

// A fresh run on the shipped data with a profile that passed `passed` levels, on the map.
void OpenMap(engine::Runtime& runtime, int passed) {
    profile::InitGame::Destroy();
    DataManager::Reset(BONBON_DATA_DIR, 11);
    LevelManager::Reset();
    ResetShellState();
    UI::Reset();
    UIManager::Reset();
    SceneManager::Reset();
    auto& dm = DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    dm.SaveDBKey("DB_iNowPassLevelID", passed);
    for (int level = 1; level <= passed; ++level)
        dm.SaveDBKey("DB_LevelStar_" + std::to_string(level), 1 + level % 3);
    RegisterShellLayouts({});
    map::RegisterMapLayouts();
    SceneManager::Instance().LoadScene("LevelScene");
    runtime.RunSeconds(1.0);
    UI::Instance().ClearUI();
}

void BM_MapFrameWhileDragging(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Runtime runtime;
    OpenMap(runtime, 20);
    engine::SdlWindow window;
    if (!window.Open(engine::WindowOptions{}, *DataManager::Get().resources)) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    window.Draw(runtime);
    bench::FrameTally tally{};
    for (auto _ : state) {
        engine::Input& input = runtime.GetInput();
        engine::Vec2 finger{200, 200};
        input.Press(finger);
        for (int i = 0; i < kDragFrames; ++i) {
            finger.y += kPixelsPerFrame;
            if (finger.y > 1100) {  // lift and take hold again near the top
                input.Release(finger);
                runtime.Step();
                finger.y = 200;
                input.Press(finger);
            }
            input.Move(finger);
            tally.Add(bench::PresentedFrameMs(runtime, window));
        }
        input.Release(finger);
    }
    tally.Report(state);
    state.counters["levels_climbed"] =
        map::MapController::controller
            ? -map::MapController::controller->ContentY() / map::kTileHeight * 13
            : 0;
}
BENCHMARK(BM_MapFrameWhileDragging)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_LeaveMapScene(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::Runtime runtime;
        OpenMap(runtime, 330);
        const size_t nodes = runtime.Nodes().LiveCount();
        state.counters["nodes"] = static_cast<double>(nodes);
        state.ResumeTiming();
        runtime.ClearScene();
        runtime.Step();
        state.PauseTiming();
        UI::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LeaveMapScene)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace bonbon
