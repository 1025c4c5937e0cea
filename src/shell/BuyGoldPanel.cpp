/*
 * Builds the gold shop once in Bind, then fills it from the profile in InitUI and again whenever
 * the panel is back on top. A card or pack only records the choice and where it sat, then opens
 * the confirmation window; the purchase shows up later as a balance that differs from shownGold_.
 * A gain starts a coin flight whose landings step the count-up, and OnUpdate copies that count to
 * the label. OnUpdate also refreshes the free-gold lock when the clock's second changes.
 */
#include "shell/BuyGoldPanel.h"

#include <string>

#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "profile/LivesText.h"
#include "profile/UserManager.h"
#include "profile/Util.h"
#include "shell/GoldPacks.h"
#include "shell/ReadBuyPanel.h"
#include "shell/ShellState.h"
#include "shell/ShopPictures.h"
#include "shell/SoundController.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

constexpr engine::Vec2 kFrame{680, 1120};
constexpr engine::Vec2 kCardSize{170, 230};
constexpr engine::Vec2 kGoldIcon{-150, -420};
// Column distance shared by the cards and the packs. Cards are 170 wide, which leaves 26 between
// them; packs are 180 wide, which leaves 16.
constexpr float kCardGap = 196.0f;
constexpr float kPackY = 380.0f;
constexpr float kFreeGoldY = 215.0f;  // between the offers and the packs
constexpr engine::Color kGrey{150, 120, 100, 255};

}  // namespace

BuyGoldPanel* BuyGoldPanel::panel = nullptr;

BuyGoldPanel::~BuyGoldPanel() {
    // Cleared only while it still points here, so a late destruction cannot wipe the pointer of a
    // newer shop.
    if (panel == this) panel = nullptr;
}

void BuyGoldPanel::Bind() {
    title_ = &AddFrame(kFrame, true);
    AddImage(nullptr, "Pictures/ui/row", {360, 84}, {0, kGoldIcon.y});
    goldIcon_ = &AddImage(nullptr, "Pictures/ui/coin", {64, 64}, kGoldIcon);
    goldText_ = &AddLabel(nullptr, {"", 44.0f, kPanelInk, engine::TextAlign::Left},
                          {kGoldIcon.x + 48, kGoldIcon.y}, 240, 1);
    offersTitle_ = &AddLabel(nullptr, {"", 38.0f, kPanelInk}, {0, -330}, 560, 1);
    for (size_t slot = 0; slot < cards_.size(); ++slot) {
        // Three columns centred on 0, two rows: slot 0 lands at x -196, y -185, and slot 4 at 196
        // * (1 - 1) = 0, y 60.
        const float x = kCardGap * (static_cast<float>(slot % 3) - 1.0f);
        const float y = slot < 3 ? -185.0f : 60.0f;
        Card& card = cards_[slot];
        auto& button = AddButton(nullptr, "Card" + std::to_string(slot), "Pictures/shop/card",
                                 kCardSize, {x, y}, [this, slot] { OnCard(slot); });
        card.node = &button.GetNode();
        card.icon = &AddImage(card.node, "", {100, 100}, {0, -50});
        card.count = &AddLabel(card.node, {"", 34.0f, kPanelInk}, {0, 18}, 150, 1);
        card.oldPrice = &AddLabel(card.node, {"", 24.0f, kGrey}, {34, 54}, 70, 1);
        card.strike = &AddImage(card.node, "Pictures/shop/strike", {56, 10}, {34, 54});
        card.coin = &AddImage(card.node, "Pictures/ui/coin", {40, 40}, {-42, 80});
        card.price =
            &AddLabel(card.node, {"", 34.0f, kPanelInk, engine::TextAlign::Left}, {-16, 80}, 90, 1);
    }
    soldOut_ = &AddImage(nullptr, "Pictures/shop/sold_out", {360, 132}, {0, -60});
    soldOutText_ = &AddLabel(soldOut_, {"", 40.0f, {210, 70, 46, 255}}, {0, 0}, 320, 1);
    auto& free = AddButton(nullptr, "N_FreeiMoneyBtn", "Pictures/ui/btn_green", {300, 72},
                           {0, kFreeGoldY}, [this] { ONN_FreeiMoneyBtn(); });
    AddImage(&free.GetNode(), "Pictures/map/icon_video", {48, 48}, {-110, -2});
    freeText_ = &AddCaption(free, 34.0f, 200);
    freeText_->SetPosition({24, 0});
    engine::Node& locked = AddImage(nullptr, "Pictures/ui/btn_orange", {300, 72}, {0, kFreeGoldY});
    locked.SetAlpha(0.6f);
    AddImage(&locked, "Pictures/ui/timer", {44, 44}, {-110, -2});
    timetext = &AddLabel(&locked, {"", 36.0f, engine::kWhite}, {24, 0}, 200, 1);
    // Both twins sit at the same spot, so exactly one may be visible; ShowFreeGold switches them.
    // Index 0 is the active button, index 1 the locked one.
    N_FreeiMoneyBtn = {&free.GetNode(), &locked};
    const auto packs = GoldPacks();
    for (size_t i = 0; i < packs.size(); ++i) {
        const float x = kCardGap * (static_cast<float>(i) - 1.0f);
        auto& button = AddButton(nullptr, "Pack" + std::to_string(i), "Pictures/ui/btn_blue",
                                 {180, 250}, {x, kPackY}, [this, i] { OnPack(i); });
        AddImage(&button.GetNode(), std::string(packs[i].picture), {110, 110}, {0, -50});
        AddLabel(&button.GetNode(), {"+" + std::to_string(packs[i].gold), 36.0f, engine::kWhite},
                 {0, 30}, 160, 1);
        AddLabel(&button.GetNode(), {std::string(packs[i].price), 32.0f, {255, 240, 170, 255}},
                 {0, 80}, 160, 1);
    }
}

void BuyGoldPanel::InitUI() {
    panel = this;
    const auto& language = Shell().language;
    language.SetLanguageFont(title_, "Shop_Title");
    language.SetLanguageFont(offersTitle_, "Shop_Offers");
    language.SetLanguageFont(soldOutText_, "Shop_SoldOut");
    language.SetLanguageFont(freeText_, "Game_freeText");
    ShowFreeGold();
    // The baseline for OnResume: gold above this number counts as a gain and flies in.
    shownGold_ = profile::UserManager::getGold();
    goldText_->SetTextString(std::to_string(shownGold_));
    ShowOffers();
}

void BuyGoldPanel::ShowOffers() {
    // There may be fewer offers than cards. A slot past the end, or one whose row has no item,
    // gets row 0 and is hidden, and OnCard ignores row 0.
    const std::vector<int> rows = offers_.TodaysOffers();
    for (size_t slot = 0; slot < cards_.size(); ++slot) {
        Card& card = cards_[slot];
        const auto item = slot < rows.size() ? offers_.Item(rows[slot]) : std::nullopt;
        card.row = item ? item->row : 0;
        card.node->SetVisible(item.has_value());
        if (!item) continue;
        card.icon->SetPicture(ItemPicture(item->itemId), {100, 100});
        card.count->SetTextString("x" + std::to_string(item->count));
        // Only an offer sold for gold can be shown as reduced. It then has its full price struck
        // through beside the price DailyOffers::Price gives; otherwise the old price is blank and
        // the strike hidden.
        const bool reduced = item->forGold && profile::DailyOffers::IsFirstOffer(item->row);
        card.oldPrice->SetTextString(reduced ? std::to_string(item->price) : "");
        card.strike->SetVisible(reduced);
        card.coin->SetVisible(item->forGold);
        card.price->SetTextString(item->forGold ? std::to_string(profile::DailyOffers::Price(*item))
                                                : "");
    }
    soldOut_->SetVisible(rows.empty());
}

void BuyGoldPanel::OnCard(size_t slot) {
    if (slot >= cards_.size() || cards_[slot].row == 0) return;
    if (auto* sound = SoundController::Sound) sound->playNow("button");
    // Kept for OnResume, because a bought card may already be hidden or show another offer by the
    // time the coins start.
    lastPick_ = cards_[slot].node->Transform().position;
    // The choice is set before the window opens: false with the offer's row for a card, true with
    // the pack's index for a pack.
    ReadBuyPanel::choice = {false, cards_[slot].row, 0};
    UI::Instance().OpenPanel(UIPanelType::ReadBuy);
}

void BuyGoldPanel::OnPack(size_t index) {
    if (auto* sound = SoundController::Sound) sound->playNow("button");
    // Repeats the position formula of Bind, so the two must change together. Pack 2 gives x = 196
    // * (2 - 1) = 196.
    lastPick_ = {kCardGap * (static_cast<float>(index) - 1.0f), kPackY};
    ReadBuyPanel::choice = {true, 0, index};
    UI::Instance().OpenPanel(UIPanelType::ReadBuy);
}

void BuyGoldPanel::OnResume() {
    ShowOffers();
    const int gold = profile::UserManager::getGold();
    // With 100 shown and a balance of 600, coins for 500 fly in and the label stays at 100 until
    // they land. An equal or lower balance, as after buying an item, is shown at once.
    if (gold > shownGold_) {
        FlyCoins(gold - shownGold_, lastPick_);
    } else {
        shownGold_ = gold;
        goldText_->SetTextString(std::to_string(gold));
    }
}

void BuyGoldPanel::FlyCoins(int amount, engine::Vec2 from) {
    const profile::CoinFlightPlan plan = profile::PlanCoinFlight(amount);
    // Counts from the number on screen to the real balance, so a flight that starts during an
    // earlier one replaces its count without a jump in the label.
    countUp_.emplace(shownGold_, profile::UserManager::getGold(), plan.step);
    engine::Random& draw = DataManager::Get().presentation;
    for (int i = 0; i < plan.coins; ++i) {
        // Coins start in a square around the pick, half the spread to each side: a spread of 100
        // gives offsets from -50 to 50.
        const auto spread = static_cast<float>(plan.spread) * 0.5f;
        const engine::Vec2 start{from.x + draw.Range(-spread, spread),
                                 from.y + draw.Range(-spread, spread)};
        engine::Node& coin = AddImage(nullptr, "Pictures/ui/coin", {48, 48}, start);
        coin.SetScale(0.0f);
        // The random delay staggers the landings. With 0.5 s each to pop up, rest and fly, a coin
        // lands between 1.5 and 2 s after the start.
        const double delay = draw.Range(0.0f, 0.5f);
        ++coinsFlying_;
        engine::Handle<engine::Node> handle = coin.GetHandle();
        GetRuntime()
            .Tweens()
            .Sequence(coin)
            .SetDelay(delay)
            .AppendScale({1.0f, 1.0f}, 0.5, engine::Ease::OutBack)
            .AppendInterval(0.5)
            .AppendMove(kGoldIcon, 0.5, engine::Ease::InQuad)
            .SetOwner(this)
            .OnComplete([this, handle] {
                GetRuntime().Nodes().Destroy(handle);
                --coinsFlying_;
                // The count-up may already be finished and reset, so it is tested before it is
                // stepped.
                if (countUp_) countUp_->Next();
                if (auto* sound = SoundController::Sound) sound->play("ui_shop_buy", 100);
            });
    }
}

void BuyGoldPanel::ShowFreeGold() {
    const int wait = profile::UserManager::GetAdNeedTime();
    // Remembers the second just shown, so OnUpdate calls this again only when the clock has moved
    // on.
    shownSecond_ = profile::Util::GetNowTime();
    N_FreeiMoneyBtn[0]->SetVisible(wait <= 0);
    N_FreeiMoneyBtn[1]->SetVisible(wait > 0);
    if (wait > 0) timetext->SetTextString(profile::FormatLifeTime(wait));
    // A running countdown keeps the window stepping.
    SetKeepAwake(wait > 0);
}

void BuyGoldPanel::ONN_FreeiMoneyBtn() {
    // The lock is read afresh, since the visible button is only as recent as the last
    // ShowFreeGold.
    if (Exiting() || profile::UserManager::GetAdNeedTime() > 0) return;
    video_.ShowVideo();
}

void BuyGoldPanel::OnUpdate() {
    if (profile::Util::GetNowTime() != shownSecond_) ShowFreeGold();
    if (!countUp_) return;
    // Once every coin has landed the rest counts up a step a frame.
    if (coinsFlying_ <= 0) countUp_->Next();
    // The label is rewritten only when the count has moved, and shownGold_ follows it so that the
    // next gain is measured from what the player sees.
    if (countUp_->Shown() != shownGold_) {
        shownGold_ = countUp_->Shown();
        goldText_->SetTextString(std::to_string(shownGold_));
    }
    // The count-up is kept until the last coin is down, even when the number has already reached
    // the balance.
    if (countUp_->Done() && coinsFlying_ <= 0) countUp_.reset();
}

}  // namespace bonbon
