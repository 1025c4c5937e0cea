// The one rewarded video the game waits for. A screen that offers a video holds a VideoScreen
// (its `indexads` flag and placement); on the player's tap it asks the dispatcher, which gives
// the request a one-time id and starts the video. The ad service reports the video's end with
// that id; only a completion of the outstanding request pays, once, through the pay function
// (PayManager::VideoCallBack). Late, duplicate and unknown events are dropped with one line. A
// failed, skipped or closed video clears the request and the screen's flag; so does the screen
// going away, so a video that ends after its screen closed pays nothing.
// Owned by DataManager's `services`; the app attaches the ad service at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/OnlineServices.h"

namespace bonbon {

class RewardedVideoDispatcher;

// Embedded by every screen that offers a video; forgets its request when destroyed.
class VideoScreen {
  public:
    explicit VideoScreen(std::string placement) : placement_(std::move(placement)) {}
    ~VideoScreen();
    VideoScreen(const VideoScreen&) = delete;
    VideoScreen& operator=(const VideoScreen&) = delete;

    int indexads = 0;  // 1 while the video now playing was asked for by this screen
    const std::string& Placement() const { return placement_; }

    // The player's tap: shows a video when one is ready (true), else does nothing (false).
    bool ShowVideo();

  private:
    friend class RewardedVideoDispatcher;
    std::string placement_;
    RewardedVideoDispatcher* asked_ = nullptr;  // the dispatcher holding this screen's request
};

class RewardedVideoDispatcher {
  public:
    using PayFunction = std::function<void(const std::string& placement)>;

    RewardedVideoDispatcher() : self_(std::make_shared<RewardedVideoDispatcher*>(this)) {}
    ~RewardedVideoDispatcher();
    RewardedVideoDispatcher(const RewardedVideoDispatcher&) = delete;
    RewardedVideoDispatcher& operator=(const RewardedVideoDispatcher&) = delete;

    // Uses `ads` for videos (and listens to it); null detaches. `pay` receives the placement of
    // each paid video.
    void Attach(AdService* ads, PayFunction pay);

    bool IsReady() const;
    // Starts a video for `screen` when the service has one and no other request is outstanding.
    bool Show(VideoScreen& screen);
    // The service's report of how request `requestId` ended.
    void OnVideoEvent(uint64_t requestId, VideoOutcome outcome);
    // Drops `screen`'s request, if it holds the outstanding one.
    void Forget(VideoScreen& screen);

    bool HasOutstanding() const { return outstanding_.has_value(); }
    // The outstanding request's id, 0 when none.
    uint64_t OutstandingId() const { return outstanding_ ? outstanding_->id : 0; }

  private:
    struct Request {
        uint64_t id;
        std::string placement;
        VideoScreen* screen;  // cleared by the screen's destructor through Forget
    };
    void Clear();

    AdService* ads_ = nullptr;
    PayFunction pay_;
    std::optional<Request> outstanding_;
    uint64_t nextId_ = 1;
    // The service's listener reaches the dispatcher through this, so an event that arrives
    // after the dispatcher is gone (the service may outlive it) finds nobody and is dropped.
    std::shared_ptr<RewardedVideoDispatcher*> self_;
};

}  // namespace bonbon
