// Board figures: loading all 26 shipped tables, and dealing a 9 x 9 level.
#include <benchmark/benchmark.h>

#include "BenchLevel.h"
#include "board/BoardConstruction.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

void BM_LoadShippedTables(benchmark::State& state) {
    // The log sink outlives this function, so the previous one is kept here and put back after the
    // loop for whatever runs next.
    bonbon::engine::LogSink previous = bonbon::engine::SetLogSink({});
    bonbon::engine::Resources resources(BONBON_DATA_DIR);
    for (auto _ : state) {
        // New tables on each pass, so no load finds rows left by the last one; destroying them is
        // timed too, while constructing the resources above is not.
        bonbon::GameTables tables;
        tables.LocalStaticLoadData(resources);
        benchmark::DoNotOptimize(tables.htDataCache.size());
    }
    bonbon::engine::SetLogSink(std::move(previous));
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMillisecond);

void BM_Deal9x9(benchmark::State& state) {
    bonbon::engine::LogSink previous = bonbon::engine::SetLogSink({});
    // Seeding and table loading happen once, ahead of the loop, so their cost stays out of the
    // deal's figure.
    bonbon::DataManager::Reset(BONBON_DATA_DIR, 1);
    bonbon::DataManager& dm = bonbon::DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    const std::string text = bonbon::bench::NineByNineFiveColours(20).dump();
    for (auto _ : state) {
        bonbon::LevelManager::Reset();
        // Made before the controllers, as in DealtBoard, and destroyed at the end of each pass, so
        // its teardown counts towards the time.
        bonbon::engine::Runtime runtime;
        bonbon::SpawnBoardControllers(nullptr);
        bonbon::LevelManager::Get().LoadLevelData(true, text);
        benchmark::DoNotOptimize(bonbon::BuildBoard());
    }
    bonbon::engine::SetLogSink(std::move(previous));
}
BENCHMARK(BM_Deal9x9)->Unit(benchmark::kMicrosecond);

}  // namespace
