// Leaving a scene as its size grows: the time to clear a scene of n nodes (Runtime::ClearScene
// and the end of that step, which frees them) must grow with n, not with its square. Two
// shapes: one object owning a deep screen of n nodes, and n small objects (widgets, pieces)
// whose nodes hang under one shared root that a later object owns, so each object leaves
// before its parent does. The reported complexity should read O(N).
// Run: build/bench/bonbon_bench --benchmark_filter=ClearScene
#include <benchmark/benchmark.h>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace bonbon {
namespace {

struct Holder : engine::SceneObject {};

// One object: n nodes in rows of 16 under a root.
void BuildTree(engine::Runtime& runtime, int n) {
    Holder& owner = runtime.Spawn<Holder>();
    engine::Node& root = owner.CreateNode(nullptr, engine::Space::Ui);
    engine::Node* row = &root;
    for (int i = 1; i < n; ++i) {
        if (i % 16 == 1) row = &owner.CreateNode(&root);
        owner.CreateNode(row);
    }
}

// n objects of one node each under a root that an object made after them owns.
void BuildSiblings(engine::Runtime& runtime, int n) {
    std::vector<engine::Node*> pieces;
    for (int i = 0; i < n; ++i)
        pieces.push_back(&runtime.Spawn<Holder>().CreateNode(nullptr, engine::Space::Ui));
    Holder& owner = runtime.Spawn<Holder>();
    engine::Node& root = owner.CreateNode(nullptr, engine::Space::Ui);
    for (engine::Node* piece : pieces)
        piece->SetParent(&root);
}

template <void (*Build)(engine::Runtime&, int)>
void BM_ClearScene(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::Runtime runtime;
        Build(runtime, n);
        runtime.Step();
        state.ResumeTiming();
        runtime.ClearScene();
        runtime.Step();
        state.PauseTiming();
        benchmark::DoNotOptimize(runtime.Nodes().LiveCount());
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}

BENCHMARK_TEMPLATE(BM_ClearScene, BuildTree)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_TEMPLATE(BM_ClearScene, BuildSiblings)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace bonbon
