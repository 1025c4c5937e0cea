// Board figures: loading all 26 shipped tables, and dealing a 9 x 9 level.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "board/BoardConstruction.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

void BM_LoadShippedTables(benchmark::State& state) {
    bonbon::engine::LogSink previous = bonbon::engine::SetLogSink({});
    bonbon::engine::Resources resources(BONBON_DATA_DIR);
    for (auto _ : state) {
        bonbon::GameTables tables;
        tables.LocalStaticLoadData(resources);
        benchmark::DoNotOptimize(tables.htDataCache.size());
    }
    bonbon::engine::SetLogSink(std::move(previous));
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMillisecond);

void BM_Deal9x9(benchmark::State& state) {
    bonbon::engine::LogSink previous = bonbon::engine::SetLogSink({});
    bonbon::DataManager::Reset(BONBON_DATA_DIR, 1);
    bonbon::DataManager& dm = bonbon::DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    nlohmann::json level = {{"name", 1},
                            {"isOpenGuide", 0},
                            {"levelMasteryScore1", 1},
                            {"levelMasteryScore2", 2},
                            {"levelMasteryScore3", 3},
                            {"iPandaScore", 1},
                            {"gemSpawnChance", {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}}}};
    level["Objective"] = {{"levelTpye", 1},
                          {"imove", 20},
                          {"target", nlohmann::json::array()},
                          {"targetPeople", nlohmann::json::object()},
                          {"RemainMoveChangeSkill", nlohmann::json::object()}};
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
    const std::string text = level.dump();
    for (auto _ : state) {
        bonbon::LevelManager::Reset();
        bonbon::engine::Runtime runtime;
        bonbon::SpawnBoardControllers(nullptr);
        bonbon::LevelManager::Get().LoadLevelData(true, text);
        benchmark::DoNotOptimize(bonbon::BuildBoard());
    }
    bonbon::engine::SetLogSink(std::move(previous));
}
BENCHMARK(BM_Deal9x9)->Unit(benchmark::kMicrosecond);

}  // namespace
