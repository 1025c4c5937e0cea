#include "shell/HouseAdService.h"

namespace bonbon {

void HouseAdService::ShowRewardedVideo(uint64_t requestId) {
    if (video_ != nullptr) {
        // Only one video plays; the request that could not start ends at once, unpaid.
        if (listener_) listener_(requestId, VideoOutcome::Failed);
        return;
    }
    video_ =
        std::make_unique<RewardedVideoPanel>(requestId, [this](uint64_t id, VideoOutcome outcome) {
            if (listener_) listener_(id, outcome);
        });
}

void HouseAdService::Step() {
    if (video_ == nullptr) return;
    video_->Step();
}

void HouseAdService::CloseVideo() {
    if (video_ == nullptr) return;
    video_->Close();
    video_.reset();
}

}  // namespace bonbon
