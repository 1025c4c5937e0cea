/*
 * Draws the seven-day calendar and turns one tap into a claim. Bind builds the cards, then InitUI
 * fixes the day, lets SignIn open the calendar and fills, ticks and lights the cards from that
 * snapshot. The button waits a moment, offers each day to ClickSign, which accepts the one due,
 * and closes the panel afterwards. The snapshot is not reloaded after a claim, so ClickSign
 * updates the tick, the button and the lit card itself.
 */
#include "rewards/SignPanel.h"

#include "engine/Runtime.h"
#include "map/LevelSceneUI.h"
#include "profile/Util.h"
#include "shell/ShellState.h"
#include "shell/ShopPictures.h"
#include "shell/SoundController.h"
#include "shell/UI.h"

namespace bonbon::rewards {
namespace {

constexpr engine::Vec2 kFrame{680, 1060};
constexpr engine::Vec2 kCard{180, 210};
constexpr engine::Vec2 kWeekCard{560, 210};
constexpr engine::Vec2 kPicture{100, 100};
constexpr float kCardGap = 190.0f;
constexpr engine::Color kWhite{255, 255, 255, 255};

// Where day `day`'s card stands: three rows of three, then the wide seventh day.
engine::Vec2 CardPlace(int day) {
    if (day == SignIn::kDays) return {0, 150};
    // Day 5 gives i = 4, so it stands in the middle column (x = 0) of the second row (y = -95).
    const int i = day - 1;
    return {kCardGap * static_cast<float>(i % 3 - 1), i < 3 ? -330.0f : -95.0f};
}

const char* CardPicture(int day, bool lit) {
    // The seventh card has one picture for both states, so only its breathing shows that it is
    // lit.
    if (day == SignIn::kDays) return "Pictures/rewards/day7_card";
    return lit ? "Pictures/rewards/day_card_today" : "Pictures/rewards/day_card";
}

}  // namespace

SignPanel* SignPanel::panel = nullptr;

SignPanel::~SignPanel() {
    // A newer panel may have taken the pointer in its InitUI; clearing it then would hide that one
    // from callers.
    if (panel == this) panel = nullptr;
}

void SignPanel::Bind() {
    title_ = &AddFrame(kFrame, true);
    for (int day = 1; day <= SignIn::kDays; ++day) {
        Card& card = cards_[static_cast<size_t>(day - 1)];
        const bool week = day == SignIn::kDays;
        const engine::Vec2 size = week ? kWeekCard : kCard;
        card.node = &AddImage(nullptr, CardPicture(day, false), size, CardPlace(day));
        card.caption = &AddLabel(card.node, {"", 30.0f, kWhite}, {0, -82}, size.x - 30, 1);
        const size_t shown = week ? SignIn::kBundle : 1;
        for (size_t i = 0; i < shown; ++i) {
            // The three bundle pictures land at x = -180, 0 and 180; a single reward sits at the
            // centre.
            const float x = week ? 180.0f * (static_cast<float>(i) - 1.0f) : 0.0f;
            card.images[i] = &AddImage(card.node, "", kPicture, {x, 8});
            card.nums[i] = &AddLabel(card.node, {"", 32.0f, kPanelInk}, {x, 76}, 150, 1);
        }
        card.ok =
            &AddImage(card.node, "Pictures/ui/tick", {72, 72}, {size.x / 2 - 34, size.y / 2 - 40});
    }
    continue_ = &AddButton(nullptr, "Continue_Button", "Pictures/ui/btn_green", {300, 104},
                           {0, 380}, [this] { OnContinue_Button(); });
    continueText_ = &AddCaption(*continue_, 46.0f, 250);
}

void SignPanel::InitUI() {
    panel = this;
    nowTime = profile::Util::GetNowTime_Day();
    calendar_ = SignIn::Open(nowTime, profile::Util::GetLast_Day());
    const auto& language = Shell().language;
    language.SetLanguageFont(title_, "Sign");
    language.SetLanguageFont(continueText_, "Sign_In");
    for (int day = 1; day <= SignIn::kDays; ++day) {
        language.SetLanguageFont(cards_[static_cast<size_t>(day - 1)].caption,
                                 "Sign_Day" + std::to_string(day));
        ShowCard(day);
    }
    continue_->GetNode().SetVisible(calendar_.canClaim);
    Light(calendar_.canClaim ? calendar_.dayToClaim : 0);
}

void SignPanel::ShowCard(int day) {
    Card& card = cards_[static_cast<size_t>(day - 1)];
    // The seventh card is marked only in the moment after its claim: the run then starts again.
    const bool claimed = day < SignIn::kDays ? day <= calendar_.claimed : calendar_.weekDone;
    card.ok->SetVisible(claimed);
    const std::vector<SignReward> rewards = SignIn::Rewards(day);
    for (size_t i = 0; i < card.images.size(); ++i) {
        // Cards 1 to 6 fill only the first of their three slots in Bind; the others stay null.
        if (card.images[i] == nullptr) continue;
        const bool present = i < rewards.size();
        card.images[i]->SetVisible(present);
        card.nums[i]->SetVisible(present);
        if (!present) continue;
        card.images[i]->SetPicture(ItemPicture(rewards[i].itemId), kPicture);
        card.nums[i]->SetTextString("x" + std::to_string(rewards[i].amount));
    }
}

void SignPanel::Light(int day) {
    auto& tweens = GetRuntime().Tweens();
    if (litDay_ > 0) {
        engine::Node& old = *cards_[static_cast<size_t>(litDay_ - 1)].node;
        // The breathing must stop before the scale is reset, or its next step would overwrite the
        // 1.0 and leave the card off size.
        tweens.KillNode(old, false, engine::TweenProperty::Scale);
        old.SetScale(1.0f);
        old.SetPicture(CardPicture(litDay_, false), litDay_ == SignIn::kDays ? kWeekCard : kCard);
    }
    litDay_ = day;
    if (day == 0) return;
    cards_[static_cast<size_t>(day - 1)].node->SetPicture(CardPicture(day, true),
                                                          day == SignIn::kDays ? kWeekCard : kCard);
    Breathe(day);
}

void SignPanel::Breathe(int day) {
    GetRuntime()
        .Tweens()
        .Sequence(*cards_[static_cast<size_t>(day - 1)].node)
        .AppendScale({1.06f, 1.06f}, 0.8, engine::Ease::InOutSine)
        .AppendScale({1.0f, 1.0f}, 0.8, engine::Ease::InOutSine)
        .SetAmbient()
        .SetOwner(this)
        .OnComplete([this, day] {
            // Breathing goes on by starting itself again; once Light has moved to another day or
            // to 0, the chain ends here.
            if (litDay_ == day) Breathe(day);
        });
}

bool SignPanel::ClickSign(int iDay) {
    // The date rule is asked afresh while dayToClaim keeps its value from the opening, so after a
    // successful claim each later call stops at the first test.
    if (!SignIn::CanClaimOn(nowTime) || iDay != calendar_.dayToClaim) return false;
    const std::vector<SignReward> paid = SignIn::Claim(iDay, nowTime);
    // An empty result can mean a refusal or a claimed day without payable rewards; the day's flag
    // tells them apart.
    if (!SignIn::ClaimedOn(nowTime)) return false;
    if (auto* sound = SoundController::Sound) sound->playNow("ui_reward_7days");
    Card& card = cards_[static_cast<size_t>(iDay - 1)];
    card.ok->SetVisible(true);
    for (engine::Node* image : card.images) {
        if (image == nullptr || !image->Visible()) continue;
        image->SetScale(1.0f);
        GetRuntime()
            .Tweens()
            .Sequence(*image)
            .AppendScale({1.2f, 1.2f}, 0.25, engine::Ease::OutQuad)
            .AppendScale({0.9f, 0.9f}, 0.25, engine::Ease::InOutSine)
            .AppendScale({1.0f, 1.0f}, 0.5, engine::Ease::OutBack)
            .SetOwner(this);
    }
    continue_->GetNode().SetVisible(false);
    Light(0);
    std::vector<int> ids, amounts;
    for (const SignReward& reward : paid) {
        ids.push_back(reward.itemId);
        amounts.push_back(reward.amount);
    }
    ShowProp(ids, amounts);
    // The header shows the gold, and the sign-in's red dot goes.
    if (map::LevelSceneUI* screen = map::LevelSceneUI::action) screen->RefreshUI();
    return !paid.empty();
}

void SignPanel::OnContinue_Button() {
    if (Exiting() || !RunOnce("OnContinue_Button")) return;
    After(kClaimDelay, [this] {
        // Offering all seven days is enough: ClickSign accepts just dayToClaim, and its claim
        // closes the day for the rest.
        for (int day = 1; day <= SignIn::kDays; ++day)
            ClickSign(day);
        // Runs whether or not a claim was taken, so the panel closes either way.
        After(kCloseDelay, [this] { UI::Instance().ClosePanelOf(*this); });
    });
}

}  // namespace bonbon::rewards
