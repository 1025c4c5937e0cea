// Puts the house advertising on screen: the banner across the foot of the screen while the ad
// service shows it (the top is taken by the scenes' title bar and the game screen's HUD, so the
// game scene's board stops above the banner instead), and the rewarded-video panel while a video
// plays (a dimmed screen, a bouncing candy, a filling bar, the seconds still to watch and a close
// button). The banner's play button opens the store page of the services' configuration; with no
// usable address configured the banner shows no button, so nothing on it looks tappable in vain. It
// steps the service once per fixed step, so the countdown runs on game time and the window keeps
// stepping while a video plays. One host lives for the whole run (spawned by the app after boot,
// kept across scenes). What a finished video pays is the dispatcher's; when the banner shows is the
// screens'.
#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "shell/HouseAdService.h"

namespace bonbon {

class BtnAnimationBase;

class HouseAdHost : public engine::SceneObject {
  public:
    // Above every panel, below the scene-change overlay.
    static constexpr int kVideoLayer = 150;
    static constexpr int kBannerLayer = 90;
    // The banner's height and its top edge, in logical pixels from the top of the screen.
    static constexpr float kBannerHeight = 104.0f;
    static constexpr float kBannerTop = engine::kScreenHeight - kBannerHeight;

    // The run's host, null when none.
    static HouseAdHost* Instance;

    explicit HouseAdHost(HouseAdService& ads);
    ~HouseAdHost() override;

    void Update() override;

    bool BannerShown() const;
    // The banner's slogan as last shown.
    const std::string& SloganText() const;
    // The banner's play button, as the player taps it.
    BtnAnimationBase& PlayButton() { return *play_; }
    bool PlayButtonShown() const;
    bool VideoShown() const;
    // The text of the countdown ("5" ... "1", then the thanks once the video ran to the end).
    const std::string& CountdownText() const;
    // The close button, as the player taps it.
    BtnAnimationBase& CloseButton() { return *close_; }

  protected:
    void OnDestroy() override;

  private:
    void ShowSlogan();
    void ShowPlayButton();
    void ShowVideo(const RewardedVideoPanel& video);

    HouseAdService& ads_;
    engine::Node* banner_ = nullptr;
    engine::Node* slogan_ = nullptr;  // the banner's text, in the current language
    BtnAnimationBase* play_ = nullptr;
    engine::Node* video_ = nullptr;  // root of the panel
    engine::Node* candy_ = nullptr;
    engine::Node* fill_ = nullptr;
    engine::Node* countdown_ = nullptr;
    BtnAnimationBase* close_ = nullptr;
};

}  // namespace bonbon
