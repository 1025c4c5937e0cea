// Fixed-step game time: the one place that says how many steps a wait of some seconds lasts.
// The game advances in steps of 1/60 s; a wait of s seconds started at game time t resumes on the
// first step whose game time is at least t + s, and never sooner than the next step. Routines,
// tweens, clip animations and delayed calls all count their steps with StepsForSeconds.
#pragma once

#include <cstdint>

namespace bonbon::engine {

inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

// Steps a wait of `seconds` lasts: ceil(seconds * 60), at least 1. A small tolerance absorbs the
// rounding of decimal durations (0.05 s is 3 steps, not 4; 0.17 s is 11).
int StepsForSeconds(double seconds);

// Game time of a step number, in seconds.
inline double SecondsAtStep(int64_t step) {
    return static_cast<double>(step) * kStepSeconds;
}

}  // namespace bonbon::engine
