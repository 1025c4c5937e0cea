// One frame as the player pays for it: a step, the draw, and a read of a window pixel, which
// makes the renderer finish every queued copy before the clock stops. Returns milliseconds.
// FrameTally adds such frames up into the counters every frame benchmark reports.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/Runtime.h"
#include "engine/sdl/SdlWindow.h"

namespace bonbon::bench {

inline double PresentedFrameMs(engine::Runtime& runtime, engine::SdlWindow& window) {
    uint32_t pixel = 0;
    const auto start = std::chrono::steady_clock::now();
    runtime.Step();
    window.Draw(runtime);
    window.ReadPixel(0, 0, &pixel);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The frames of a pass: their count, mean and worst, and how many missed `goalMs` (0: none).
struct FrameTally {
    double goalMs = 0;
    double worst = 0;
    double total = 0;
    int64_t frames = 0;
    int64_t slow = 0;

    void Add(double ms) {
        worst = std::max(worst, ms);
        total += ms;
        slow += goalMs > 0 && ms > goalMs;
        ++frames;
    }
    // "frames", "mean_ms", "max_ms" and, with a goal, "over_<goal>ms".
    void Report(benchmark::State& state) const {
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["mean_ms"] = total / static_cast<double>(std::max<int64_t>(frames, 1));
        state.counters["max_ms"] = worst;
        if (goalMs > 0)
            state.counters["over_" + std::to_string(static_cast<int>(goalMs)) + "ms"] =
                static_cast<double>(slow);
    }
};

}  // namespace bonbon::bench
