/*
 * Sells a lives refill for gold or gives one life for a rewarded video. InitUI registers the
 * video's payout under the key "google", the same key video_ is created with, and the destructor
 * removes it again. ShowLives is the one place that writes the count and the timer; it runs at
 * opening, after each payment and once per clock second. The ways out (a purchase, a notice, the
 * return from a panel above) all end in ClosePanelOf on this instance.
 */
#include "shell/BuyLivesPanel.h"

#include "core/DataManager.h"
#include "profile/LivesText.h"
#include "profile/UserManager.h"
#include "profile/Util.h"
#include "shell/SceneChrome.h"
#include "shell/SceneManager.h"
#include "shell/ServicesState.h"
#include "shell/ShellState.h"
#include "shell/SoundController.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

using profile::UserManager;

constexpr engine::Vec2 kFrame{600, 700};
constexpr engine::Color kWhite{255, 255, 255, 255};

}  // namespace

BuyLivesPanel* BuyLivesPanel::panel = nullptr;

BuyLivesPanel::~BuyLivesPanel() {
    // A newer panel may have taken over the pointer and registered its own "google" handler;
    // leaving early keeps this destructor from removing that one.
    if (panel != this) return;
    panel = nullptr;
    Services().pay->ClearHandler("google");
}

void BuyLivesPanel::Bind() {
    title_ = &AddFrame(kFrame, true);
    engine::Node& heart = AddImage(nullptr, "Pictures/ui/heart", {190, 190}, {0, -130});
    count_ = &AddLabel(&heart, {"", 52.0f, kWhite}, {0, -6});
    remark_ = &AddLabel(nullptr, {"", 34.0f, kPanelInk}, {0, 20}, 500);
    timer_ = &AddLabel(nullptr, {"", 30.0f, kPanelInk}, {0, 80}, 500, 1);
    message_ = &AddLabel(nullptr, {"", 34.0f, {210, 70, 46, 255}}, {0, 135}, 520, 1);
    auto& buy = AddButton(nullptr, "BuyButton", "Pictures/ui/btn_green", {240, 100}, {-130, 235},
                          [this] { OnBuy(); });
    AddImage(&buy.GetNode(), "Pictures/ui/coin", {52, 52}, {-70, -2});
    priceText_ = &AddCaption(buy, 44.0f, 120);
    priceText_->SetPosition({20, 0});
    auto& free = AddButton(nullptr, "FreeButton", "Pictures/ui/btn_blue", {240, 100}, {130, 235},
                           [this] { OnFree(); });
    freeText_ = &AddCaption(free, 40.0f, 200);
}

void BuyLivesPanel::InitUI() {
    panel = this;
    const auto& language = Shell().language;
    language.SetLanguageFont(title_, "BuyLives_Title");
    language.SetLanguageFont(remark_, "BuyLives_Title2");
    language.SetLanguageFont(freeText_, "Game_freeText");
    // Paid by the dispatcher only for the completed video this panel started.
    Services().pay->SetHandler("google", [this] {
        // The handler captures this panel, which is why the destructor has to clear it. RunOnce
        // lets the life be paid a single time per panel.
        if (!RunOnce("google")) return;
        UserManager::addPower(1);
        ShowLives();
    });
    priceText_->SetTextString(std::to_string(UserManager::kRefillPrice));
    ShowLives();
    if (UserManager::getLoveInfinite() > 0) SayAndClose("BuyLives_Infinite", 1.5);
}

void BuyLivesPanel::ShowLives() {
    const int next = UserManager::CalcTime();
    // The "/5" is fixed text, so it must be kept equal to the maximum number of lives by hand.
    count_->SetTextString(std::to_string(UserManager::getPower()) + "/5");
    const auto& language = Shell().language;
    timer_->SetTextString(next > 0 ? FormatText("BuyLives_Next", profile::FormatLifeTime(next))
                                   : language.Text("Lives_Full"));
    // The window keeps stepping while there is a time to tick.
    SetKeepAwake(next > 0);
}

void BuyLivesPanel::OnUpdate() {
    // The time to the next life ticks once a second of the profile's clock.
    const int second = static_cast<int>(profile::Util::GetNowTime() % 86400);
    if (second == shownSecond_) return;
    shownSecond_ = second;
    ShowLives();
}

void BuyLivesPanel::OnBuy() {
    // buyOk_ blocks a second purchase during the 0.2 s before the panel closes.
    if (buyOk_ || Exiting()) return;
    switch (UserManager::BuyLivesRefill()) {
        case UserManager::Refill::Bought:
            if (!RunOnce("OnBuy")) return;
            buyOk_ = true;
            if (auto* sound = SoundController::Sound) sound->playNow("ui_shop_buy");
            ShowLives();
            // The short wait lets the new count be seen. The flag is read when the wait ends, not
            // at the purchase, and the scene change is requested before the panel closes.
            After(0.2, [this] {
                // A refill bought during a level starts that level again.
                if (Shell().flags.ChangeSceneType == EnumSceneType::GameScene) {
                    SceneManager::Instance().ChangeScene(EnumSceneType::GameScene);
                }
                UI::Instance().ClosePanelOf(*this);
            });
            return;
        case UserManager::Refill::NotEnoughGold:
            // Nothing is bought here. When the shop closes, OnResume closes this panel too, so the
            // player has to open it again to spend the new gold.
            UI::Instance().OpenPanel(UIPanelType::BuyGold);
            return;
        case UserManager::Refill::Full:
            SayAndClose("BuyLives_Full", 1.5);
            return;
    }
}

void BuyLivesPanel::OnFree() {
    if (Exiting()) return;
    video_.ShowVideo();
}

void BuyLivesPanel::SayAndClose(const char* key, double seconds) {
    // The notice leaves the panel open until the delay has passed; both callers use 1.5 s.
    Shell().language.SetLanguageFont(message_, key);
    After(seconds, [this] { UI::Instance().ClosePanelOf(*this); });
}

void BuyLivesPanel::OnResume() {
    // Back from the gold shop: this panel has done its part.
    UI::Instance().ClosePanelOf(*this);
}

}  // namespace bonbon
