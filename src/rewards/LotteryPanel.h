// LotteryPanel: the lottery wheel (panel kind Lottery), opened from the map's wheel button. It
// shows the day's eight prizes on the wheel and offers a draw for a video (the first three of a
// day) or for 50 gold; the wheel laps until the stop press, then decelerates onto the prize the
// stop chose, pays it and closes after 3 seconds. A stop press while no paid draw spins, or
// after the prize was chosen, does nothing at all; the free button is never shown. A prize
// chosen but not yet paid when the panel or the game went away is paid at the next opening; a
// paid draw not yet stopped spins again without a new payment. The rules and every stored key
// are LotteryWheel's; the panel animates, shows and plays the sounds.
#pragma once

#include <optional>

#include "engine/Node.h"
#include "engine/Tween.h"
#include "rewards/LotteryWheel.h"
#include "shell/BasePanel.h"

namespace bonbon::rewards {

class LotteryPanel final : public BasePanel {
  public:
    static inline LotteryPanel* panel = nullptr;
    static constexpr double kLapSeconds = 1.6;
    static constexpr double kCloseSeconds = 3.0;  // after the payment

    ~LotteryPanel() override;

    // Starts a paid draw: the wheel laps until the stop press.
    void ActivateTheLuckyDraw();
    void OnViewAd_Button();
    void Onpay_Button();
    // Never shown, and does nothing: a draw is always paid for.
    void OnFree_Button() {}
    void OnStop_Button();
    // Closes only before a draw starts and after its payment.
    void OnS_CloseButton() override;

    // The video dispatcher's reward of the placement "lottery": starts the draw on the open
    // panel, or, with the panel gone, only records the draw for the next opening.
    static void OnLotteryVideo();

    bool Spinning() const { return drawing_; }
    bool Chosen() const { return iOverResult >= 0; }
    int Result() const { return iOverResult; }
    float WheelRotation() const { return ZhuanpanObj->Rotation(); }
    engine::Node& StopButton() const { return Stop_Button->GetNode(); }
    engine::Node& VideoButton() const { return ViewAd_Button->GetNode(); }
    engine::Node& PayButton() const { return pay_Button->GetNode(); }
    engine::Node& FreeButton() const { return Free_Button->GetNode(); }
    engine::Node& Message() const { return *message_; }

  protected:
    void Bind() override;
    void InitUI() override;
    // Twice a second while the video button shows: it takes taps exactly when a video is ready.
    void OnUpdate() override;

  private:
    void Lap();
    // One swing of the pointer there and back; the next follows until the pointer settles.
    void Swing();
    void Decelerate();
    void SettlePointer();
    // Pays the pending prize (the stop's, or one a closed game left) and closes soon after.
    void RewardOver();
    void ShowOffer();
    void RefreshMap() const;

    engine::Node* title_ = nullptr;
    engine::Node* subtitle_ = nullptr;
    engine::Node* ZhuanpanObj = nullptr;
    engine::Node* zhizhentop = nullptr;
    engine::Node* message_ = nullptr;
    engine::Node* prize_ = nullptr;
    engine::Node* prizeIcon_ = nullptr;
    engine::Node* prizeText_ = nullptr;
    engine::Node* stopText_ = nullptr;
    engine::Node* videoText_ = nullptr;
    engine::Node* payText_ = nullptr;
    engine::Node* freeText_ = nullptr;
    BtnAnimationBase* ViewAd_Button = nullptr;
    BtnAnimationBase* pay_Button = nullptr;
    BtnAnimationBase* Free_Button = nullptr;
    BtnAnimationBase* Stop_Button = nullptr;
    std::optional<LotteryWheel> wheel_;
    std::string sTime;
    bool bFloat = true;     // the wheel laps freely
    bool bStart = true;     // the stop has not been used
    bool drawing_ = false;  // a paid draw spins on this panel
    bool isgain = true;     // the close button works
    int iOverResult = -1;   // the slot chosen, 0..7
    engine::TweenId swing_ = 0;
    double videoCheckedAt_ = -1.0;  // game time of the video button's last check
};

}  // namespace bonbon::rewards
