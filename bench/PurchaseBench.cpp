// A purchase as the player pays for it: the gold taken and the boosters granted in one profile
// transaction on the real profile file, timed on the main thread (what a frame waits for: the
// hand-over to the profile's writer) and to the moment the commit has reached the file. Run by
// hand: build/bench/bonbon_bench --benchmark_filter=Purchase
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/DataManager.h"
#include "engine/QueuedStore.h"
#include "engine/SqliteStore.h"
#include "profile/UserManager.h"

namespace {

using bonbon::DataManager;
using bonbon::Put_SkillType;
using bonbon::profile::UserManager;

// A fresh profile file with plenty of gold.
std::filesystem::path OpenProfile() {
    const auto path = std::filesystem::temp_directory_path() /
                      ("bonbon_purchase_bench_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path);
    DataManager::Reset(BONBON_DATA_DIR, 1);
    DataManager& dm = DataManager::Get();
    auto file = bonbon::engine::SqliteStore::Open(path.string(), *dm.profile.clock);
    dm.store = std::make_unique<bonbon::engine::QueuedStore>(std::move(file));
    dm.SaveDBKey("db_gold", 1'000'000'000);
    dm.store->Flush();
    return path;
}

void Close(const std::filesystem::path& path) {
    DataManager::Get().store.reset();
    std::filesystem::remove(path);
    std::filesystem::remove(path.string() + "-wal");
    std::filesystem::remove(path.string() + "-shm");
}

// What a frame pays: the purchase handed to the writer.
void BM_PurchaseOnTheMainThread(benchmark::State& state) {
    const auto path = OpenProfile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(UserManager::buySkill(30, 3, Put_SkillType::skill_xipai));
    }
    DataManager::Get().store->Flush();
    Close(path);
}
BENCHMARK(BM_PurchaseOnTheMainThread);

// The purchase until its commit is in the file.
void BM_PurchaseReachesTheFile(benchmark::State& state) {
    const auto path = OpenProfile();
    for (auto _ : state) {
        UserManager::buySkill(30, 3, Put_SkillType::skill_xipai);
        DataManager::Get().store->Flush();
    }
    Close(path);
}
BENCHMARK(BM_PurchaseReachesTheFile)->Unit(benchmark::kMicrosecond);

}  // namespace
