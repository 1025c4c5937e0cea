// LevelSceneUI: the map screen drawn over the scrolling map: the header with gold, lives (and
// the wait for the next life) and the star total; the buttons of the daily features with their
// red dots and locks (sign-in, wheel, challenges, the award catalogue), the free-gift video
// button with its lock (LevelSceneUIFreeGift.cpp), the shop; the side menu sliding in from the
// left (mail, friends, settings, backpack, game service); the button that scrolls back to the
// player's level; the back key. Registers in `action` while it lives. Opens the features' panels
// through the panel manager and reads their keys; leaves the features themselves to their own
// panels and the gift's payment to the video dispatcher.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "shell/BtnAnimationBase.h"
#include "shell/RewardedVideoDispatcher.h"

namespace bonbon::map {

class LevelSceneUI : public engine::SceneObject {
  public:
    static inline LevelSceneUI* action = nullptr;
    static inline bool bLevelOpenBtn = false;  // the side menu is open
    // The rule that says whether today's sign-in can still be claimed, installed by the
    // sign-in's own rules; unset, today's paid flag decides.
    static inline std::function<bool()> SignOpenRule;

    // A second toggle of the side menu within this many game seconds is ignored.
    static constexpr double kMenuDebounceSeconds = 0.5;
    // The back-to-my-level button shows once the view is this far from the player's level.
    static constexpr float kMyLevelDistance = 500.0f;

    LevelSceneUI();
    ~LevelSceneUI() override;
    void Update() override;

    // Shows the gold, lives and star total again (after they changed).
    void RefreshUI();
    // Shows or hides the challenge button's red dot.
    void ResChallenge();
    // Scrolls back to the player's level.
    void SETMAP();
    // Toggles the side menu (ignored within half a second of the last toggle).
    void OpenBtn();
    // Shows the free-gift button when its lock has run out, else its locked twin with the
    // countdown, which turns it back once the lock is over.
    void LoadAdNeedTime();
    // The free-gift button: starts a video when one is ready and the lock is over, else does
    // nothing.
    void OpenAdFree();
    // The award catalogue's next gift for the free-gift video (wired by the game, since the
    // catalogue sits above the map): true when it paid, which it does only once the lock is
    // over. Unset, the video pays nothing.
    static inline std::function<bool()> GiveFreeGift;

    // True when one of the three daily challenges has reached its target.
    static bool IsCompleteTask();
    // Whether today's sign-in can still be claimed: its red dot and its place in the automatic
    // panel sequence.
    static bool IsSignOpenToday();

    engine::Node& GoldText() const { return *goldText_; }
    engine::Node& LivesText() const { return *livesText_; }
    engine::Node& LivesTimer() const { return *livesTimer_; }
    engine::Node& StarText() const { return *BangStar; }
    engine::Node& SignDot() const { return *SignHongdian; }
    engine::Node& GiftDot() const { return *giftDot_; }
    engine::Node& ChallengeDot() const { return *ChallengeBtn_; }
    engine::Node& LotteryTimer() const { return *LotterTimeText; }
    engine::Node& LotteryDot() const { return *LotterUIHongdian; }
    BtnAnimationBase& LotteryButton() const { return *LotterUIBtn; }
    BtnAnimationBase& ChallengeButton() const { return *ChallengeBtn; }
    BtnAnimationBase& MyLevelButton() const { return *SetMapTopBtn; }
    engine::Node& MenuBody() const { return *ExtendObj; }
    BtnAnimationBase& FreeGiftButton() const { return *freebtn; }
    BtnAnimationBase& FreeGiftLocked() const { return *freeBtn1; }
    engine::Node& FreeGiftTimer() const { return *timetext; }
    const VideoScreen& FreeGiftVideo() const { return video_; }

  private:
    void BuildHeader(engine::Node& root);
    void BuildFeatureButtons(engine::Node& root);
    void BuildSideMenu(engine::Node& root);
    BtnAnimationBase& IconButton(engine::Node& parent, std::string name, std::string icon,
                                 engine::Vec2 position, std::function<void()> action);
    engine::Node& Dot(BtnAnimationBase& button);
    // Counts down the lives and the wheel lock and shows the daily dots, once a second.
    void RefreshTimers();
    void HandleBackKey();
    void BuildFreeGift(engine::Node& root);
    // Shows the free-gift button (`open`) or its locked twin with the countdown.
    void ShowFreeGift(bool open);
    // The lock's countdown, once a clock second: the button opens one second after 00:00.
    void CountFreeGiftDown();
    // Every `delayTime` seconds: the button takes taps when videos can pay and the lock is over.
    void RefreshFreeGift();
    // The end of a free-gift video this screen started: the next gift, the new lock.
    void OnFreeGiftVideo();
    // Slides the side menu in or out.
    void SlideMenu(bool open);

    engine::Node* goldText_ = nullptr;
    engine::Node* livesText_ = nullptr;
    engine::Node* livesTimer_ = nullptr;
    engine::Node* BangStar = nullptr;
    engine::Node* SignHongdian = nullptr;
    engine::Node* giftDot_ = nullptr;  // a video gift may be watched
    engine::Node* ChallengeBtn_ = nullptr;
    engine::Node* LotterTimeText = nullptr;
    engine::Node* lotteryLock_ = nullptr;
    engine::Node* LotterUIHongdian = nullptr;
    BtnAnimationBase* addStar = nullptr;  // buys lives
    BtnAnimationBase* LotterUIBtn = nullptr;
    BtnAnimationBase* ChallengeBtn = nullptr;
    BtnAnimationBase* SetMapTopBtn = nullptr;
    BtnAnimationBase* MaskBg = nullptr;
    engine::Node* ExtendObj = nullptr;
    BtnAnimationBase* freebtn = nullptr;   // the free-gift video button
    BtnAnimationBase* freeBtn1 = nullptr;  // its locked twin
    engine::Node* timetext = nullptr;      // the lock's countdown
    int iNowGold = 0;
    bool iTimeOut = true;        // the free-gift lock is over
    double hasVideoTime = -5.0;  // game time of the last free-gift button refresh
    double delayTime = 1.0;      // seconds between two refreshes
    VideoScreen video_{"AdFree"};
    bool giftCounting_ = false;   // the locked twin shows the countdown
    bool watching_ = false;       // the video now playing was started by the free-gift button
    int64_t shownSecond_ = -1;    // the clock second the timers last showed
    double lastToggle_ = -1.0e9;  // game time of the last side-menu toggle
};

}  // namespace bonbon::map
