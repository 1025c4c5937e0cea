/*
 * Moves the shown percentage up one step per call and never back down.
 */
#include "shell/LoadingProgress.h"

namespace bonbon {

bool LoadingProgress::Step(float progress) {
    const int target = progress < 0.9f ? static_cast<int>(progress * 100.0f) : 100;
    if (shown_ >= target) return false;
    ++shown_;
    return true;
}

}  // namespace bonbon
