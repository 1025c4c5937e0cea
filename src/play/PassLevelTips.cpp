// The hint timer: every 0.1 s of game time it counts one tick of stillness; anything that
// happens on the board sets the count back to 0 (ResetNowbCheckTipTime). After 50 still ticks
// the hint runs, and again every 51 ticks while the board stays still.
#include "board/RemoveControlle.h"
#include "play/PassLevel.h"

namespace bonbon {
namespace {

constexpr double kTickSeconds = 0.1;
constexpr int kShuffleDelayTicks = 20;  // a hint that falls due during a shuffle comes 2 s later

}  // namespace

engine::Routine PassLevel::CandyTipUpdate() {
    while (!isWinFlag() && !isLoseFlag) {
        co_await engine::WaitSeconds(kTickSeconds);
        if (++iNowbCheckTipTime > bCheckTipTime) iNowbCheckTipTime = 0;
        if (iNowbCheckTipTime != bCheckTipTime) continue;
        if (isRestChange) {
            iNowbCheckTipTime -= kShuffleDelayTicks;
        } else if (RemoveControlle::Controlle != nullptr) {
            RemoveControlle::Controlle->CheckStalemateGoIEnumerator(false);
        }
    }
}

}  // namespace bonbon
