// Tween bookkeeping on a busy board, at 1,000 and 10,000 live tweens: killing a node's position
// tweens (every landing does, before its drop), killing one tween by id, asking whether one is
// live, and killing an owner's tweens (every destroyed candy does). Each iteration makes a batch
// of calls spread through the list and starts again what they killed, so the live count holds;
// a step outside the timing sweeps the ended tweens, as the game's next step would.
// Run: build/bench/bonbon_bench --benchmark_filter=Tween
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Runtime.h"

namespace {

using bonbon::engine::Node;
using bonbon::engine::Runtime;
using bonbon::engine::SceneObject;
using bonbon::engine::TweenId;
using bonbon::engine::TweenProperty;

enum class TweenCall { KillNode, KillById, IsActive, KillOwner };

// One long move per node, each with an owner of its own.
struct LiveTweens {
    Runtime runtime;
    std::vector<Node*> nodes;
    std::vector<SceneObject*> owners;
    std::vector<TweenId> ids;

    explicit LiveTweens(size_t count) {
        for (size_t i = 0; i < count; ++i) {
            nodes.push_back(&runtime.Nodes().Create());
            owners.push_back(&runtime.Spawn<SceneObject>());
            ids.push_back(Start(i));
        }
    }
    TweenId Start(size_t i) {
        return runtime.Tweens().MoveTo(*nodes[i], {1, 1}, 1000.0).SetOwner(owners[i]).Id();
    }
};

void BM_TweenCall(benchmark::State& state, TweenCall call) {
    const auto count = static_cast<size_t>(state.range(0));
    LiveTweens live(count);
    auto& tweens = live.runtime.Tweens();
    constexpr int kBatch = 256;
    constexpr size_t kStride = 7919;  // a prime: the calls visit every tween, far apart
    size_t next = 0;
    for (auto _ : state) {
        for (int b = 0; b < kBatch; ++b) {
            const size_t i = next;
            next = (next + kStride) % count;
            switch (call) {
                case TweenCall::KillNode:
                    tweens.KillNode(*live.nodes[i], false, TweenProperty::Position);
                    live.ids[i] = live.Start(i);
                    break;
                case TweenCall::KillById:
                    tweens.Kill(live.ids[i]);
                    live.ids[i] = live.Start(i);
                    break;
                case TweenCall::IsActive:
                    benchmark::DoNotOptimize(tweens.IsActive(live.ids[i]));
                    break;
                case TweenCall::KillOwner:
                    tweens.KillOwner(live.owners[i]);
                    live.ids[i] = live.Start(i);
                    break;
            }
        }
        if (call != TweenCall::IsActive) {
            state.PauseTiming();
            live.runtime.Step();
            state.ResumeTiming();
        }
    }
    if (tweens.Count() != count) state.SkipWithError("the live count drifted");
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK_CAPTURE(BM_TweenCall, KillNode, TweenCall::KillNode)
    ->ArgName("live")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TweenCall, KillById, TweenCall::KillById)
    ->ArgName("live")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TweenCall, IsActive, TweenCall::IsActive)
    ->ArgName("live")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TweenCall, KillOwner, TweenCall::KillOwner)
    ->ArgName("live")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
