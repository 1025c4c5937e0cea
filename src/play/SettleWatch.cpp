/*
 * Restarts its clock whenever the signature changes or game time runs backwards, and reports a
 * stall once the patience runs out.
 */
#include "play/SettleWatch.h"

#include "engine/Log.h"

namespace bonbon {

bool SettleWatch::Stuck(double now, const Signature& seen) {
    if (since_ < 0.0 || seen != last_ || now < since_) {
        last_ = seen;
        since_ = now;
        return false;
    }
    if (now - since_ < kPatienceSeconds) return false;
    engine::Log(loop_ + ": nothing changed for 15 s; going on");
    return true;
}

}  // namespace bonbon
