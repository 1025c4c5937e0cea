/*
 * Turns a wait into whole steps, limited to 1..1000000000 before the cast to int.
 */
#include "engine/FrameTime.h"

#include <cmath>

namespace bonbon::engine {

int StepsForSeconds(double seconds) {
    // Negated so that NaN also gives 1.
    if (!(seconds > 0.0)) return 1;
    const double steps = std::ceil(seconds * kStepsPerSecond - 1e-6);
    if (steps < 1.0) return 1;
    if (steps > 1e9) return 1000000000;
    return static_cast<int>(steps);
}

}  // namespace bonbon::engine
