// Accepted swaps resolved to rest per second, on a 9 x 9 board of five colours, headless: each
// iteration plays the move search's first legal swap through the real input and runs the game
// until the board is at rest again. Run: build/bench/bonbon_bench --benchmark_filter=Swap
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "board/BoardConstruction.h"
#include "board/GameLogicDriver.h"
#include "board/LevelManager.h"
#include "board/MoveSearch.h"
#include "core/DataManager.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"

namespace bonbon {
namespace {

std::string NineByNine() {
    nlohmann::json level;
    level["name"] = 1;
    level["isOpenGuide"] = "0";
    level["Objective"] = {{"levelTpye", 1},
                          {"imove", 1000000},
                          {"target", nlohmann::json::array({{{"A", 1000000}}})},
                          {"targetPeople", nlohmann::json::object()},
                          {"RemainMoveChangeSkill", nlohmann::json::object()}};
    level["levelMasteryScore1"] = 1;
    level["levelMasteryScore2"] = 2;
    level["levelMasteryScore3"] = 3;
    level["iPandaScore"] = 0;
    level["gemSpawnChance"] = {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}};
    auto layer = [](const char* cell) {
        return nlohmann::json::array_t(9, nlohmann::json::array_t(9, cell));
    };
    level["board"] = {{"visibleSize", {{"width", 9}, {"height", 9}}},
                      {"ice", layer("X#0#N#")},
                      {"transfer", layer("N#0#")},
                      {"sub", layer("X#@#0#@#")},
                      {"barrier", layer("N#0#")},
                      {"obj", layer("@#@#0#@#")},
                      {"top", layer("@#0#0#")}};
    return level.dump();
}

void BM_SwapResolvedToRest(benchmark::State& state) {
    DataManager::Reset(BONBON_DATA_DIR, 11);
    LevelManager::Reset();
    DataManager& dm = DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    engine::TestClock clock;
    LevelManager::Get().SetClock(&clock);
    engine::Runtime runtime;
    SpawnBoardControllers(nullptr);
    if (!LevelManager::Get().LoadLevelData(true, NineByNine()) || !BuildBoard()) {
        state.SkipWithError(
            ("the level did not build: " + LevelManager::Get().LastError()).c_str());
        return;
    }
    GameLogicDriver driver(runtime);
    driver.budget = INT64_MAX;
    driver.RunToRest();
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
BENCHMARK(BM_SwapResolvedToRest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bonbon
