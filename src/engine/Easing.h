// Easing curves for tweens: map progress t in [0, 1] to an eased fraction (0 at 0, 1 at 1;
// OutBack, InBack and OutElastic overshoot in between). Pure functions; the tween runner owns time.
#pragma once

namespace bonbon::engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

// The eased fraction of `t` (clamped to [0, 1] first).
float Evaluate(Ease ease, float t);

}  // namespace bonbon::engine
