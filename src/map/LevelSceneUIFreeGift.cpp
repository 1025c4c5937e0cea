// The map screen's free-gift video button: open while the award catalogue's lock is over, else
// its locked twin counts the lock down once a clock second (with the header's other timers, so
// a running lock keeps the window only in its slow steps) and opens it again at the end. Only a
// video this button started pays (the dispatcher pays the outstanding request, placement
// "AdFree"), through GiveFreeGift, which gives the award catalogue's next gift only when the lock
// is over at the video's end and restarts the lock; the map then shows the new lock.
#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "map/LevelSceneUI.h"
#include "profile/LivesText.h"
#include "profile/UserManager.h"
#include "shell/ServicesState.h"
#include "shell/SoundController.h"

namespace bonbon::map {
namespace {

constexpr float kGiftIcon = 104.0f;
constexpr engine::Color kTimerText{90, 40, 120, 255};

}  // namespace

void LevelSceneUI::BuildFreeGift(engine::Node& root) {
    const engine::Vec2 at{engine::kScreenWidth - 68.0f, 450};
    freebtn = &SpawnAnimatedButton(&root, "S_freebtn", "Pictures/map/icon_video",
                                   {kGiftIcon, kGiftIcon}, at, [this] { OpenAdFree(); });
    freeBtn1 = &SpawnAnimatedButton(&root, "S_freeBtn1", "Pictures/map/icon_video",
                                    {kGiftIcon, kGiftIcon}, at, [] {});
    // The locked twin reads as waiting: dimmed, with the lock over it.
    freeBtn1->GetNode().SetAlpha(0.55f);
    engine::Node& lock =
        engine::CreateImage(this, &freeBtn1->GetNode(), "Pictures/map/lock", {44, 44});
    lock.SetPosition({32, 30});
    timetext = &engine::CreateLabel(this, &root, {"", 28.0f, kTimerText});
    timetext->SetPosition({at.x, at.y + kGiftIcon * 0.62f});
    freeBtn1->GetNode().SetVisible(false);
    LoadAdNeedTime();
}

void LevelSceneUI::ShowFreeGift(bool open) {
    freebtn->GetNode().SetVisible(open);
    freeBtn1->GetNode().SetVisible(!open);
    timetext->SetVisible(!open);
    hasVideoTime = -5.0;  // the open button judges its taps at once
}

void LevelSceneUI::LoadAdNeedTime() {
    const int left = profile::UserManager::GetAdNeedTime();
    giftCounting_ = left > 0;
    ShowFreeGift(!giftCounting_);
    if (!giftCounting_) return;
    freeBtn1->SetInteractable(false);
    timetext->SetTextString(profile::FormatLifeTime(left));
}

void LevelSceneUI::CountFreeGiftDown() {
    if (!giftCounting_) return;
    const int left = profile::UserManager::GetAdNeedTime();
    iTimeOut = false;
    if (left < 0) {
        // One second after the display reached 00:00.
        iTimeOut = true;
        giftCounting_ = false;
        ShowFreeGift(true);
        return;
    }
    timetext->SetTextString(profile::FormatLifeTime(left));
}

void LevelSceneUI::RefreshFreeGift() {
    if (!freebtn->GetNode().Visible()) return;
    const double now = GetRuntime().Time();
    if (now - hasVideoTime <= delayTime) return;
    hasVideoTime = now;
    freebtn->SetInteractable(Services().pay != nullptr && iTimeOut);
}

void LevelSceneUI::OpenAdFree() {
    // The lock may have started again since the button opened (the catalogue's or the shop's
    // video).
    if (profile::UserManager::GetAdNeedTime() > 0) {
        LoadAdNeedTime();
        return;
    }
    // The catalogue panel takes this placement over while it is open: the handler is set anew
    // for each video started here.
    Services().pay->SetHandler(video_.Placement(), [] {
        if (LevelSceneUI* screen = LevelSceneUI::action) screen->OnFreeGiftVideo();
    });
    if (video_.ShowVideo()) watching_ = true;
}

void LevelSceneUI::OnFreeGiftVideo() {
    if (!watching_) return;
    watching_ = false;
    if (GiveFreeGift && GiveFreeGift()) {
        if (auto* sound = SoundController::Sound) sound->playNow("reward");
    }
    LoadAdNeedTime();
    RefreshUI();
}

}  // namespace bonbon::map
