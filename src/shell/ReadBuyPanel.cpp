/*
 * Shows one article for sale and carries out the purchase when the buy button is tapped. InitUI
 * copies the static choice and fills the nodes made by Bind, taking either the gold pack path or
 * the daily offer path; OnBuy branches on the same copy. Both paths meet in Bought, which shows
 * the message and closes the window a second later. used_ is the shared latch: once it is set,
 * further taps do nothing.
 */
#include "shell/ReadBuyPanel.h"

#include <string>

#include "profile/DailyOffers.h"
#include "shell/GoldPacks.h"
#include "shell/ShellState.h"
#include "shell/ShopPictures.h"
#include "shell/SoundController.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

constexpr engine::Vec2 kFrame{580, 700};
constexpr engine::Vec2 kPicture{170, 170};

}  // namespace

ReadBuyPanel* ReadBuyPanel::panel = nullptr;

ReadBuyPanel::~ReadBuyPanel() {
    if (panel == this) panel = nullptr;
}

void ReadBuyPanel::Bind() {
    title_ = &AddFrame(kFrame, true);
    picture_ = &AddImage(nullptr, "", kPicture, {0, -150});
    amount_ = &AddLabel(nullptr, {"", 44.0f, kPanelInk}, {0, -30}, 400, 1);
    intro_ = &AddLabel(nullptr, {"", 30.0f, kPanelInk}, {0, 50}, 480);
    coin_ = &AddImage(nullptr, "Pictures/ui/coin", {48, 48}, {-50, 125});
    price_ =
        &AddLabel(nullptr, {"", 42.0f, kPanelInk, engine::TextAlign::Left}, {-18, 125}, 200, 1);
    message_ = &AddLabel(nullptr, {"", 32.0f, {210, 70, 46, 255}}, {0, 182}, 500, 1);
    auto& buy = AddButton(nullptr, "BuyButton", "Pictures/ui/btn_green", {280, 100}, {0, 262},
                          [this] { OnBuy(); });
    buyText_ = &AddCaption(buy, 42.0f, 230);
}

void ReadBuyPanel::InitUI() {
    panel = this;
    // Copied once, so a later change to the static choice cannot alter what this window sells.
    shown_ = choice;
    const auto& language = Shell().language;
    language.SetLanguageFont(buyText_, "Shop_Buy");
    if (shown_.goldPack) {
        const auto packs = GoldPacks();
        const GoldPack& pack = packs[std::min(shown_.pack, packs.size() - 1)];
        language.SetLanguageFont(title_, "Store_Title");
        picture_->SetPicture(std::string(pack.picture), kPicture);
        amount_->SetTextString(language.Text(pack.name) + "  +" + std::to_string(pack.gold));
        language.SetLanguageFont(intro_, "Store_Desktop");
        coin_->SetVisible(false);
        price_->SetTextString(std::string(pack.price));
        // With the coin hidden, the price moves left from -18 to -40 to take up its space.
        price_->SetPosition({-40, 125});
        return;
    }
    const profile::DailyOffers offers(profile::DailyOffers::LoadItemTable());
    const auto item = offers.Item(shown_.offerRow);
    if (!item) {
        used_ = true;  // nothing to buy in a window whose row is gone
        return;
    }
    language.SetLanguageFont(title_, item->name);
    picture_->SetPicture(ItemPicture(item->itemId), kPicture);
    amount_->SetTextString("x" + std::to_string(item->count));
    language.SetLanguageFont(intro_, item->intro);
    coin_->SetVisible(item->forGold);
    // An offer that is not for gold shows neither coin nor price, and a NotForGold answer in OnBuy
    // changes nothing.
    price_->SetTextString(item->forGold ? std::to_string(profile::DailyOffers::Price(*item)) : "");
}

void ReadBuyPanel::OnBuy() {
    if (used_ || Exiting()) return;
    const auto& language = Shell().language;
    if (shown_.goldPack) {
        if (ConfirmGoldPack(shown_.pack)) Bought();
        return;
    }
    // The table is loaded again at the tap rather than kept from InitUI, and BuyOffer decides the
    // result.
    profile::DailyOffers offers(profile::DailyOffers::LoadItemTable());
    switch (offers.BuyOffer(shown_.offerRow)) {
        case profile::DailyOffers::Buy::Bought:
            Bought();
            return;
        case profile::DailyOffers::Buy::NotEnoughGold:
            // used_ stays false here, so a later tap in the same window tries the purchase again.
            language.SetLanguageFont(message_, "Gold_Less");
            return;
        case profile::DailyOffers::Buy::Sold:
            used_ = true;
            language.SetLanguageFont(message_, "Shop_SoldOut");
            return;
        case profile::DailyOffers::Buy::NotForGold:
            return;
    }
}

void ReadBuyPanel::Bought() {
    // Set before the delayed close, since the window stays up for that second and another tap
    // could buy again.
    used_ = true;
    if (auto* sound = SoundController::Sound) sound->playNow("ui_shop_buy");
    Shell().language.SetLanguageFont(message_, "Shop_Bought");
    After(1.0, [this] { UI::Instance().ClosePanelOf(*this); });
}

}  // namespace bonbon
