// A player's hand for headless runs: waits until the board is at rest and accepts input, and
// plays one swap through the real input path (a press on the piece's screen position, a drag
// of 60 logical pixels over four steps, a hold until the game has decided, a release), all on
// the virtual clock. Used by `bonbon sim --moves`, the determinism and soak tests and the swap
// benchmark. It owns nothing of the game; it only feeds the runtime's input and steps it.
#pragma once

#include <cstdint>
#include <functional>

#include "core/OrientationType.h"

namespace bonbon {

namespace engine {
class Runtime;
}

// The board is at rest and accepts input: nothing moving, removing or waiting, no swap being
// judged, the after-move step done, input allowed, no big flea waiting to split, no launcher's
// shot in flight, and level play's own test (isCanUseSkill).
bool BoardAtRest();

class GameLogicDriver {
  public:
    static constexpr int kDragPixels = 60;
    static constexpr int kDragSteps = 4;
    static constexpr int kQuietSteps = 4;            // rest must hold over a whole beat
    static constexpr int64_t kStepBudget = 100'000;  // about 28 minutes of game time

    // `settled` adds the caller's own condition to the rest test (may be empty).
    explicit GameLogicDriver(engine::Runtime& runtime, std::function<bool()> settled = {});

    // Steps until the board has been at rest for kQuietSteps in a row; false when `budget` steps
    // of this wait are used up first.
    bool RunToRest();
    // Drags the piece at (row, col) towards `dir`; true when the game accepted the swap.
    bool PlaySwap(int row, int col, OrientationType dir);

    std::function<void()> onStep;  // called after every step the driver runs (may be empty)
    int64_t steps = 0;             // steps run by this driver
    int64_t budget = kStepBudget;  // steps allowed in one wait for rest

  private:
    void Step();

    engine::Runtime& runtime_;
    std::function<bool()> settled_;
};

}  // namespace bonbon
