/*
 * Tracks at most one video request from the tap to its end. Show records the request and marks the
 * screen, OnVideoEvent matches the service's report by id, and Clear drops the request and the
 * screen's mark together. Ids keep counting up across Attach calls, so a report for an earlier
 * request cannot match a newer one.
 */
#include "shell/RewardedVideoDispatcher.h"

#include "core/DataManager.h"
#include "engine/Log.h"
#include "shell/ServicesState.h"

namespace bonbon {

VideoScreen::~VideoScreen() {
    if (asked_ != nullptr) asked_->Forget(*this);
}

bool VideoScreen::ShowVideo() {
    return Services().videos->Show(*this);
}

RewardedVideoDispatcher::~RewardedVideoDispatcher() {
    Clear();
}

void RewardedVideoDispatcher::Attach(AdService* ads, PayFunction pay) {
    Clear();
    ads_ = ads;
    pay_ = std::move(pay);
    if (ads_ != nullptr) {
        std::weak_ptr<RewardedVideoDispatcher*> self = self_;
        ads_->SetVideoListener([self](uint64_t requestId, VideoOutcome outcome) {
            if (auto alive = self.lock()) (*alive)->OnVideoEvent(requestId, outcome);
        });
    }
}

bool RewardedVideoDispatcher::IsReady() const {
    return ads_ != nullptr && !outstanding_ && ads_->IsRewardedVideoReady();
}

bool RewardedVideoDispatcher::Show(VideoScreen& screen) {
    if (!IsReady()) return false;
    const uint64_t id = nextId_++;
    // Recorded before the service is called, so a report that arrives during ShowRewardedVideo
    // already finds its request.
    outstanding_ = Request{id, screen.Placement(), &screen};
    screen.indexads = 1;
    screen.asked_ = this;
    ads_->ShowRewardedVideo(id);
    return true;
}

void RewardedVideoDispatcher::OnVideoEvent(uint64_t requestId, VideoOutcome outcome) {
    if (!outstanding_ || outstanding_->id != requestId) {
        engine::Log("RewardedVideo: event for request " + std::to_string(requestId) +
                    " dropped (not the outstanding request)");
        return;
    }
    // Copied out because Clear destroys the request; clearing before paying also leaves the pay
    // function free to start another video and makes a repeated report find nothing.
    std::string placement = outstanding_->placement;
    Clear();
    if (outcome == VideoOutcome::Completed && pay_) pay_(placement);
}

void RewardedVideoDispatcher::Forget(VideoScreen& screen) {
    if (outstanding_ && outstanding_->screen == &screen) Clear();
    screen.asked_ = nullptr;
}

void RewardedVideoDispatcher::Clear() {
    if (outstanding_ && outstanding_->screen != nullptr) {
        outstanding_->screen->indexads = 0;
        outstanding_->screen->asked_ = nullptr;
    }
    outstanding_.reset();
}

}  // namespace bonbon
