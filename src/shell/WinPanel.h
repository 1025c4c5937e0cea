// WinPanel: the win screen (panel kind Win), opened by the game screen when the won-level
// sequence has ended. It shows the level, the stars earned arriving one by one, the final score,
// the star gold paid now (one coin flies from each star earned here for the first time and the
// gold counts up as it lands), the rewarded-video button for 5 more gold, Next and Exit. Its
// decisions are WinScreenRules': the gold is paid when the panel opens, the video pays only from
// the completion of the video this panel started, and Next and Exit leave once between them.
// Next on levels 1 and 2 starts the next level at once (no map, no pre-level panel); later
// levels and Exit go to the map. Over the game scene, opening it slides the game screen away
// (WinStage); the girl (RoleGirl) dances above its frame, and goes with it.
#pragma once

#include <array>
#include <optional>

#include "engine/Node.h"
#include "play/WinScreenRules.h"
#include "shell/BasePanel.h"
#include "shell/RewardedVideoDispatcher.h"
#include "shell/RoleGirl.h"

namespace bonbon {

class WinPanel final : public BasePanel {
  public:
    static WinPanel* panel;
    ~WinPanel() override;

    void NextBtnCallBack();
    void OnWinUIClose();
    void OpenAdForWinUI();
    // The back key on the win screen: Exit, once the Exit button shows.
    void OnS_CloseButton() override;

    const WinScreenRules* Rules() const { return rules_ ? &*rules_ : nullptr; }
    // What the screen shows (tests and screenshots read it as the player does).
    int StarsShown() const;
    engine::Node& ScoreText() const { return *scoreText_; }
    engine::Node& GoldText() const { return *gbNumberText_; }
    BtnAnimationBase& NextButton() const { return *nextBtn_; }
    BtnAnimationBase& FreeButton() const { return *freeBtn_; }
    BtnAnimationBase& ExitButton() const { return *exitBtn_; }
    RoleGirl* Girl() const { return girl_.Get(); }

  protected:
    void Bind() override;
    void InitUI() override;
    void OnUpdate() override;
    void OnResume() override;
    void OnDestroy() override;

  private:
    engine::Routine WinStar();
    void LandStar(int i);
    void OpenNextBtn();
    // The video button usable while the level's bonus is untaken and no video of it plays.
    void RefreshFreeButton();
    void ForgetAbandonedVideo();
    // One coin from `from` (panel units) to the gold label; `landed` runs on arrival.
    void FlyCoin(engine::Vec2 from, std::function<void()> landed);
    void ResAdForWinUI();
    void Leave(WinScreenRules::Destination where);

    std::optional<WinScreenRules> rules_;
    engine::Handle<RoleGirl> girl_;
    engine::Node* title_ = nullptr;
    engine::Node* heading_ = nullptr;
    std::array<engine::Node*, 3> stars_{};
    engine::Node* scoreLabel_ = nullptr;
    engine::Node* scoreText_ = nullptr;
    engine::Node* goldIcon_ = nullptr;
    engine::Node* gbNumberText_ = nullptr;
    engine::Node* nextText_ = nullptr;
    engine::Node* freeText_ = nullptr;
    BtnAnimationBase* nextBtn_ = nullptr;
    BtnAnimationBase* freeBtn_ = nullptr;
    BtnAnimationBase* exitBtn_ = nullptr;
    VideoScreen video_{"winPlay"};
    bool starsStarted_ = false;
    int starsLanded_ = 0;
    int goldShown_ = 0;  // the star gold the label counts up to, coin by coin
};

}  // namespace bonbon
