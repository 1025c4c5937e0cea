// SettleWatch: the bound on the level controller's "repeat until the board is at rest" loops.
// A loop hands it what it waits on at every look; when none of it has changed for 15 s of game
// time, Stuck says so once with one log line naming the loop, and the loop goes on as if it had
// ended (a board that never settles must not hold the attempt for ever).
#pragma once

#include <string>
#include <tuple>
#include <utility>

namespace bonbon {

class SettleWatch {
  public:
    static constexpr double kPatienceSeconds = 15.0;
    // At rest, a special on the board, the score, pop-ups pending.
    using Signature = std::tuple<bool, bool, int, int>;

    explicit SettleWatch(std::string loop) : loop_(std::move(loop)) {}

    // True when `now` (game seconds) is 15 s past the last change of `seen`.
    bool Stuck(double now, const Signature& seen);

  private:
    std::string loop_;
    Signature last_{};
    double since_ = -1.0;
};

}  // namespace bonbon
