// One frame as the player pays for it: a step, the draw, and a read of a window pixel, which
// makes the renderer finish every queued copy before the clock stops. Returns milliseconds.
#pragma once

#include <chrono>
#include <cstdint>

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

}  // namespace bonbon::bench
