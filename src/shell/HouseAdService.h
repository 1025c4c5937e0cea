// The desktop advertising service: a house banner of our own (the picture "Pictures/ui/banner")
// that the game screen shows (the host draws it at the foot of the screen), and rewarded videos
// played as an in-game panel (RewardedVideoPanel) that pays only when watched to the end. One
// video at a time. The shell's panel code draws the banner while BannerVisible() and hosts
// ActiveVideo(); the runtime calls Step() once per fixed step.
#pragma once

#include <memory>

#include "shell/OnlineServices.h"
#include "shell/RewardedVideoPanel.h"

namespace bonbon {

class HouseAdService final : public AdService {
  public:
    static constexpr const char* kBannerPicture = "Pictures/ui/banner";

    void ShowBanner() override { bannerVisible_ = true; }
    void HideBanner() override { bannerVisible_ = false; }
    bool IsRewardedVideoReady() override { return video_ == nullptr; }
    void ShowRewardedVideo(uint64_t requestId) override;
    void SetVideoListener(VideoListener listener) override { listener_ = std::move(listener); }

    bool BannerVisible() const { return bannerVisible_; }
    // The video now playing (or finished and waiting to be closed), or null.
    RewardedVideoPanel* ActiveVideo() { return video_.get(); }
    // Advances the video now playing by one fixed step.
    void Step();
    // The player's close button on the video panel.
    void CloseVideo();

  private:
    bool bannerVisible_ = false;
    VideoListener listener_;
    std::unique_ptr<RewardedVideoPanel> video_;
};

}  // namespace bonbon
