/*
 * Runs at most one draw per opening, from offer to payment, with the stored state kept behind
 * wheel_. Bind builds the nodes; InitUI fills them and picks one of three starts: pay a pending
 * prize, spin a draw already paid for, or show the offer. From there tween callbacks carry
 * control: ActivateTheLuckyDraw starts Lap and Swing, which restart themselves, the stop press
 * stores the prize and clears bFloat, and the next lap end leads through Decelerate to RewardOver.
 * The flags drawing_, bStart, iOverResult and isgain decide which presses count at each stage.
 */
#include "rewards/LotteryPanel.h"

#include <cmath>
#include <numbers>

#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "map/LevelSceneUI.h"
#include "profile/Util.h"
#include "shell/PayManager.h"
#include "shell/RewardedVideoDispatcher.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/ShopPictures.h"
#include "shell/SoundController.h"
#include "shell/UI.h"

namespace bonbon::rewards {
namespace {

constexpr engine::Vec2 kFrame{660, 1040};
constexpr float kWheelSize = 540.0f;
constexpr float kWheelY = -30.0f;
constexpr float kSlotRadius = 178.0f;
constexpr engine::Color kWhite{255, 255, 255, 255};
constexpr double kVideoCheckSeconds = 0.5;

// The video a draw waits for outlives the panel, so a video that ends after the panel closed
// still records its draw.
VideoScreen& LotteryVideo() {
    static VideoScreen screen{"lottery"};
    return screen;
}

void Play(const char* sound) {
    if (SoundController* player = SoundController::Sound) player->playNow(sound);
}

}  // namespace

LotteryPanel::~LotteryPanel() {
    // The pointer is cleared only if it still names this panel, so a newer panel that has
    // registered itself keeps its entry.
    if (panel == this) panel = nullptr;
}

void LotteryPanel::Bind() {
    title_ = &AddFrame(kFrame, true);
    subtitle_ = &AddLabel(nullptr, {"", 32.0f, kPanelInk}, {0, -kFrame.y / 2 + 100}, 560, 1);
    ZhuanpanObj =
        &AddImage(nullptr, "Pictures/lottery/wheel", {kWheelSize, kWheelSize}, {0, kWheelY});
    for (int slot = 1; slot <= LotteryWheel::kSlots; ++slot) {
        // Slot i sits 45 i - 90 degrees anticlockwise from the top, so the final turn of a draw
        // that won slot k + 1 (45 k + 315 degrees clockwise after whole laps) ends it under the
        // pointer.
        const float degrees = 45.0f * static_cast<float>(slot) - 90.0f;
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        // y grows downwards. Slot 2 has 0 degrees and sits straight above the centre at (0, -178);
        // slot 1 has -45 degrees and sits up and to the right, at about (126, -126).
        engine::Node& holder =
            AddImage(ZhuanpanObj, "Pictures/lottery/slot", {96, 96},
                     {-kSlotRadius * std::sin(radians), -kSlotRadius * std::cos(radians)});
        holder.SetRotation(degrees);
        holder.name = "R" + std::to_string(slot);
        // The amount label has to be the holder's first child, because InitUI reaches it through
        // front() after adding the prize picture.
        engine::Node& amount = AddLabel(&holder, {"", 30.0f, kWhite}, {0, 62}, 110, 1);
        amount.name = "Text" + std::to_string(slot);
    }
    // The hub hangs on the panel, not on the wheel: it stays still while the wheel turns and does
    // not disturb the wheel's children, which InitUI indexes by slot.
    AddImage(nullptr, "Pictures/lottery/hub", {120, 120}, {0, kWheelY});
    zhizhentop = &AddImage(nullptr, "Pictures/lottery/pointer", {86, 120},
                           {0, kWheelY - kWheelSize / 2 + 6});
    prize_ = &AddImage(nullptr, "Pictures/ui/slot", {260, 220}, {0, kWheelY});
    prizeIcon_ = &AddImage(prize_, "Pictures/ui/coin", {130, 130}, {0, -22});
    prizeText_ = &AddLabel(prize_, {"", 44.0f, kPanelInk}, {0, 70}, 220, 1);
    prize_->SetVisible(false);
    message_ = &AddLabel(nullptr, {"", 34.0f, {210, 70, 46, 255}}, {0, 290}, 560, 1);

    // All four buttons share this place, so at most one may be visible at a time.
    const engine::Vec2 buttonAt{0, 395};
    ViewAd_Button = &AddButton(nullptr, "ViewAd_Button", "Pictures/ui/btn_blue", {330, 110},
                               buttonAt, [this] { OnViewAd_Button(); });
    AddImage(&ViewAd_Button->GetNode(), "Pictures/map/icon_video", {64, 64}, {-120, -2});
    videoText_ = &AddCaption(*ViewAd_Button, 40.0f, 200);
    videoText_->SetPosition({24, 0});
    pay_Button = &AddButton(nullptr, "pay_Button", "Pictures/ui/btn_green", {330, 110}, buttonAt,
                            [this] { Onpay_Button(); });
    AddImage(&pay_Button->GetNode(), "Pictures/ui/coin", {60, 60}, {-70, -2});
    payText_ = &AddCaption(*pay_Button, 46.0f, 120);
    payText_->SetPosition({30, 0});
    Free_Button = &AddButton(nullptr, "Free_Button", "Pictures/ui/btn_blue", {330, 110}, buttonAt,
                             [this] { OnFree_Button(); });
    freeText_ = &AddCaption(*Free_Button, 40.0f, 260);
    Stop_Button = &AddButton(nullptr, "S_Stop_Button", "Pictures/ui/btn_orange", {330, 110},
                             buttonAt, [this] { OnStop_Button(); });
    stopText_ = &AddCaption(*Stop_Button, 48.0f, 260);
}

void LotteryPanel::InitUI() {
    panel = this;
    isgain = true;
    // The day is read once per opening, so a draw that runs past midnight still belongs to the day
    // the panel was opened on.
    sTime = profile::Util::GetNowTime_Day();
    wheel_.emplace(sTime, DataManager::Get().random);
    const auto& language = Shell().language;
    language.SetLanguageFont(title_, "Lottery_title1");
    language.SetLanguageFont(videoText_, "Lottery_Free");
    language.SetLanguageFont(freeText_, "Lottery_Free");
    language.SetLanguageFont(stopText_, "Lottery_Stop");
    payText_->SetTextString(std::to_string(LotteryWheel::kGoldPrice));
    for (int slot = 1; slot <= LotteryWheel::kSlots; ++slot) {
        const LotteryPrize prize = wheel_->PrizeOfSlot(slot);
        engine::Node& holder = *ZhuanpanObj->Children()[static_cast<size_t>(slot - 1)];
        AddImage(&holder, ItemPicture(prize.id), {88, 88}, {0, 0});
        holder.Children().front()->SetTextString("x" + std::to_string(prize.amount));
    }
    // The handler is a static function, not bound to this panel, so it can still be called after
    // the panel is gone.
    if (PayManager* pay = Services().pay.get()) pay->SetHandler("lottery", &OnLotteryVideo);
    for (BtnAnimationBase* button : {ViewAd_Button, pay_Button, Free_Button, Stop_Button})
        button->GetNode().SetVisible(false);
    // A pending prize comes before everything else: there is room for just one, and the stop of a
    // new draw would overwrite it.
    if (wheel_->Pending()) {
        // The game ended while the wheel decelerated: the prize the stop chose is paid now.
        RewardOver();
        return;
    }
    if (wheel_->Opening() == LotteryWheel::Offer::Resume) {
        ActivateTheLuckyDraw();
        return;
    }
    ShowOffer();
}

void LotteryPanel::ShowOffer() {
    const bool video = wheel_->Opening() == LotteryWheel::Offer::Video;
    // The day's first draw, a later video draw, or one for gold.
    const char* line = !video                      ? "Lottery_Gold"
                       : wheel_->DrawsToday() == 0 ? "Lottery_title2"
                                                   : "Lottery_title3";
    Shell().language.SetLanguageFont(subtitle_, line);
    // Visibility is also the permission to press: the handlers of both buttons return at once
    // while their button is hidden.
    ViewAd_Button->GetNode().SetVisible(video);
    pay_Button->GetNode().SetVisible(!video);
}

void LotteryPanel::OnUpdate() {
    if (!ViewAd_Button->GetNode().Visible()) return;
    const double now = GetRuntime().Time();
    // videoCheckedAt_ starts at -1, so the first update checks immediately and later ones wait
    // half a second.
    if (videoCheckedAt_ >= 0.0 && now - videoCheckedAt_ < kVideoCheckSeconds) return;
    videoCheckedAt_ = now;
    const auto& videos = Services().videos;
    ViewAd_Button->SetInteractable(videos != nullptr && videos->IsReady());
}

void LotteryPanel::OnViewAd_Button() {
    if (drawing_ || Exiting() || !ViewAd_Button->GetNode().Visible()) return;
    LotteryVideo().ShowVideo();
}

void LotteryPanel::OnLotteryVideo() {
    LotteryPanel* open = panel;
    if (open != nullptr && !open->Exiting() && !open->drawing_ && open->bStart) {
        open->ActivateTheLuckyDraw();
        return;
    }
    // No draw can start on a panel now, so the paid draw is only stored. The next opening finds it
    // as Offer::Resume and spins it.
    LotteryWheel(profile::Util::GetNowTime_Day(), DataManager::Get().random).RecordDraw();
}

void LotteryPanel::Onpay_Button() {
    if (drawing_ || Exiting() || !pay_Button->GetNode().Visible()) return;
    switch (wheel_->BuyDraw()) {
        case LotteryWheel::Purchase::NotEnoughGold:
            message_->SetTextString("    " + Shell().language.Text("Gold_Less") + "    ");
            return;
        case LotteryWheel::Purchase::AlreadyPaid:
            return;
        case LotteryWheel::Purchase::Bought:
            RefreshMap();
            ActivateTheLuckyDraw();
            return;
    }
}

// Reached after a video, after a purchase and from InitUI for a stored draw. bStart is never set
// again once the stop was used, so one panel spins only one draw.
void LotteryPanel::ActivateTheLuckyDraw() {
    if (drawing_ || !bStart) return;
    // For a video this is where the draw becomes paid. After a purchase or on a resume the mark is
    // already set and the call changes nothing.
    wheel_->RecordDraw();
    // The close button still works while the wheel laps: the paid draw waits for the next opening.
    drawing_ = true;
    iOverResult = -1;
    bFloat = true;
    message_->SetTextString("");
    for (BtnAnimationBase* button : {ViewAd_Button, pay_Button, Free_Button})
        button->GetNode().SetVisible(false);
    Stop_Button->GetNode().SetVisible(true);
    // Starting from 0 makes every full lap end on a multiple of 360 degrees, which the final turn
    // in Decelerate counts on.
    ZhuanpanObj->SetRotation(0.0f);
    Lap();
    zhizhentop->SetRotation(-15.0f);
    Swing();
}

// Each swing is a new sequence with a new id, so swing_ must be renewed here for SettlePointer to
// stop the one that is running.
void LotteryPanel::Swing() {
    swing_ = GetRuntime()
                 .Tweens()
                 .Sequence(*zhizhentop)
                 .AppendRotate(15.0f, 0.2, engine::Ease::InOutSine)
                 .AppendRotate(-15.0f, 0.2, engine::Ease::InOutSine)
                 .SetOwner(this)
                 .OnComplete([this] { Swing(); })
                 .Id();
}

void LotteryPanel::Lap() {
    // bFloat is looked at only between laps. A stop press in mid-lap lets that lap finish, so
    // slowing down begins up to kLapSeconds later.
    if (!bFloat) {
        Decelerate();
        return;
    }
    Play("wheel_rot_start");
    GetRuntime()
        .Tweens()
        .RotateTo(*ZhuanpanObj, ZhuanpanObj->Rotation() - 360.0f, kLapSeconds)
        .SetOwner(this)
        .OnComplete([this] { Lap(); });
}

void LotteryPanel::OnStop_Button() {
    // Only the first press of a spinning, paid draw stops it; any other press does nothing.
    if (!drawing_ || !bStart || iOverResult != -1 || Exiting()) return;
    bStart = false;
    isgain = false;
    // The prize is chosen and stored here, before the wheel slows down. The animation only shows
    // the result, and a game that ends during it can still pay at the next opening.
    const LotteryWheel::Stopped stopped = wheel_->Stop(profile::Util::GetNowTime());
    Stop_Button->GetNode().SetPicture("Pictures/ui/btn_gray", {330, 110});  // grayImg: used
    RefreshMap();
    Play("wheel_rot_end");
    iOverResult = stopped.slot;
    bFloat = false;
}

// Turns the wheel from a whole lap to the chosen slot. For iOverResult 3, the fourth slot, that is
// 45 * 3 + 315 = 450 degrees in 2.6 seconds, so slots further round also take longer.
void LotteryPanel::Decelerate() {
    SettlePointer();
    const float k = static_cast<float>(iOverResult);
    GetRuntime()
        .Tweens()
        .RotateTo(*ZhuanpanObj, ZhuanpanObj->Rotation() - (45.0f * k + 315.0f), 2.0 + 0.2 * k)
        .SetEase(engine::Ease::OutSine)
        .SetOwner(this)
        .OnComplete([this] { RewardOver(); });
}

void LotteryPanel::SettlePointer() {
    // After a second the pointer's swing dies down: ever smaller beats, then still.
    After(1.0, [this] {
        auto& settle = GetRuntime().Tweens();
        // Without this the old swing would restart itself on completion and fight with the beats
        // for the pointer's rotation.
        settle.Kill(swing_);
        engine::Tween& beats = settle.Sequence(*zhizhentop).SetOwner(this);
        const float angles[] = {-10, 9, -7, 5, -3, 1, 0};
        const double seconds[] = {0.25, 0.25, 0.2, 0.2, 0.15, 0.15, 0.1};
        for (size_t i = 0; i < std::size(angles); ++i)
            beats.AppendRotate(angles[i], seconds[i], engine::Ease::InOutSine);
    });
}

// Called at the end of the final turn, or straight from InitUI for a prize left over. PayPending
// empties the stored prize, so a repeated call finds nothing and returns before showing or closing
// anything.
void LotteryPanel::RewardOver() {
    const std::optional<LotteryPrize> paid = wheel_->PayPending();
    drawing_ = false;
    if (!paid) return;
    prizeIcon_->SetPicture(ItemPicture(paid->id), {130, 130});
    prizeText_->SetTextString("x" + std::to_string(paid->amount));
    prize_->SetVisible(true);
    RefreshMap();
    Play("reward");
    isgain = true;
    After(kCloseSeconds, [this] { UI::Instance().ClosePanelOf(*this); });
}

void LotteryPanel::OnS_CloseButton() {
    // isgain is false from the stop press until the payment, so the close button does nothing
    // while a chosen prize is still unpaid.
    if (isgain) BasePanel::OnS_CloseButton();
}

void LotteryPanel::RefreshMap() const {
    if (map::LevelSceneUI* screen = map::LevelSceneUI::action) screen->RefreshUI();
}

}  // namespace bonbon::rewards
