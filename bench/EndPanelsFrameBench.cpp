// The end of an attempt as the player pays for it: frames while the win screen opens over level
// 12's board and its stars and coins land, and while the lose panel opens and its heart breaks
// and falls (each frame one step and one draw the way the game window draws it: SdlWindow::Draw
// on the desktop's 405 x 720 window with the software renderer, changed parts only, and the
// present, with a 1 x 1 read-back so nothing is left queued). The counters give the mean and the
// worst frame of each panel's first seconds; the pause panel's entry is timed the same way for
// comparison.
// Run: SDL_VIDEODRIVER=offscreen build/bench/bonbon_bench --benchmark_filter=EndPanel
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>

#include "PresentedFrame.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "core/GameTables.h"
#include "engine/Runtime.h"
#include "engine/sdl/SdlWindow.h"
#include "profile/InitGame.h"
#include "shell/SceneManager.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"
#include "shell/SystemLocale.h"
#include "shell/UI.h"
#include "shell/UIManager.h"

namespace bonbon {
namespace {

// A fresh run on the shipped data in English, in level 12 with its board dealt.
void OpenLevel(engine::Runtime& runtime) {
    profile::InitGame::Destroy();
    DataManager::Reset(BONBON_DATA_DIR, 11);
    LevelManager::Reset();
    ResetShellState();
    UI::Reset();
    UIManager::Reset();
    SceneManager::Reset();
    auto& dm = DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    dm.tables.dDataLanguage = LoadData(*dm.resources, "", "Language", false, "");
    FixedLocale english({"en"});
    Shell().language.LoadLanguage("", english);
    profile::InitGame::SetBalanceValues();
    dm.SaveDBKey("DB_LoveCount", 3);
    RegisterShellLayouts({});
    dm.board.iSelectNowLv = 12;
    SceneManager::Instance().LoadScene("GameScene");
    runtime.RunSeconds(1.0);
    LevelManager::Get().iStarResult = 3;
    LevelManager::Get().LevelScore = 48620;
}

// Opens `kind` over the board and times `seconds` of presented frames.
void FramesOfPanel(benchmark::State& state, UIPanelType kind, double seconds) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Runtime runtime;
    OpenLevel(runtime);
    engine::SdlWindow window;
    if (!window.Open(engine::WindowOptions{}, *DataManager::Get().resources)) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    window.Draw(runtime);  // the board's pictures are rasterised before timing starts
    bench::FrameTally tally{};
    for (auto _ : state) {
        UI::Instance().OpenPanel(kind);
        const auto steps = static_cast<int>(seconds * 60);
        for (int i = 0; i < steps; ++i) {
            tally.Add(bench::PresentedFrameMs(runtime, window));
        }
    }
    tally.Report(state);
    UI::Reset();
}

// Three stars landing, three coins flying in.
void BM_EndPanelWinScreenFrames(benchmark::State& state) {
    FramesOfPanel(state, UIPanelType::Win, 4.0);
}
BENCHMARK(BM_EndPanelWinScreenFrames)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The panel's entry, then the heart breaking and falling.
void BM_EndPanelLosePanelFrames(benchmark::State& state) {
    FramesOfPanel(state, UIPanelType::Lose, 2.5);
}
BENCHMARK(BM_EndPanelLosePanelFrames)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// For comparison: the pause panel's entry over the same board, the same length.
void BM_EndPanelPausePanelFramesForComparison(benchmark::State& state) {
    FramesOfPanel(state, UIPanelType::Pause, 2.5);
}
BENCHMARK(BM_EndPanelPausePanelFramesForComparison)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace bonbon
