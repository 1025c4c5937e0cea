#include "engine/QuietBeat.h"

namespace bonbon::engine {

bool QuietBeat::DrawNow(Runtime& runtime, bool quietBatch) {
    // Once quiet, every tween left is ambient.
    heldBack_ = quietBatch && runtime.IsQuiet() && runtime.Tweens().Count() == 0 && !heldBack_;
    return !heldBack_;
}

}  // namespace bonbon::engine
