// The desktop stand-in for a rewarded video: a short in-game "video" with a countdown, played by
// HouseAdService. It reports Completed the moment the countdown runs out, or Closed when the
// player closes it before that, which pays nothing. It counts fixed game steps, never wall time.
// The shell's panel code hosts it: it draws the animation from Progress() and SecondsLeft(),
// sends the close button to Close(), and removes the panel once Finished() or closed.
#pragma once

#include <cstdint>
#include <functional>

#include "shell/OnlineServices.h"

namespace bonbon {

class RewardedVideoPanel {
  public:
    using EndFunction = std::function<void(uint64_t requestId, VideoOutcome outcome)>;

    static constexpr double kVideoSeconds = 5.0;

    // Starts the countdown of request `requestId`; `onEnd` hears how it ended, once.
    RewardedVideoPanel(uint64_t requestId, EndFunction onEnd);

    // Advances one fixed step (1/60 s); the last step of the countdown reports Completed.
    void Step();
    // The player's close button: an unfinished video reports Closed; after the end it only
    // lets the host take the panel down.
    void Close();

    bool Finished() const { return stepsLeft_ == 0; }
    bool Closed() const { return closed_; }
    uint64_t RequestId() const { return requestId_; }
    // 0 at the start, 1 at the end.
    float Progress() const;
    // Whole seconds still to watch, rounded up (5, 4, ... 1, then 0).
    int SecondsLeft() const;

  private:
    void End(VideoOutcome outcome);

    uint64_t requestId_;
    EndFunction onEnd_;
    int totalSteps_;
    int stepsLeft_;
    bool closed_ = false;
    bool reported_ = false;
};

}  // namespace bonbon
