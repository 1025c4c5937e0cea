/*
 * Counts a fixed number of steps down to zero; Step and Close both report through End, whose
 * reported_ flag lets the callback run only once.
 */
#include "shell/RewardedVideoPanel.h"

#include "engine/FrameTime.h"

namespace bonbon {

RewardedVideoPanel::RewardedVideoPanel(uint64_t requestId, EndFunction onEnd)
    : requestId_(requestId),
      onEnd_(std::move(onEnd)),
      totalSteps_(engine::StepsForSeconds(kVideoSeconds)),
      stepsLeft_(totalSteps_) {}

void RewardedVideoPanel::Step() {
    if (closed_ || stepsLeft_ == 0) return;
    --stepsLeft_;
    if (stepsLeft_ == 0) End(VideoOutcome::Completed);
}

void RewardedVideoPanel::Close() {
    if (closed_) return;
    closed_ = true;
    if (stepsLeft_ > 0) End(VideoOutcome::Closed);
}

float RewardedVideoPanel::Progress() const {
    return 1.0f - static_cast<float>(stepsLeft_) / static_cast<float>(totalSteps_);
}

int RewardedVideoPanel::SecondsLeft() const {
    // Adding a second less one step rounds up: at 60 steps a second, 241 steps left give 300 / 60
    // = 5, and 240 give 299 / 60 = 4.
    return (stepsLeft_ + engine::kStepsPerSecond - 1) / engine::kStepsPerSecond;
}

void RewardedVideoPanel::End(VideoOutcome outcome) {
    if (reported_) return;
    reported_ = true;
    if (onEnd_) onEnd_(requestId_, outcome);
}

}  // namespace bonbon
