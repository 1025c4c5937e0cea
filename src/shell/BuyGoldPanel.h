// BuyGoldPanel: the gold shop (panel kind BuyGold), opened from the map and by every purchase
// that lacks gold. It shows the gold, today's item offers as cards (the first at its reduced
// price; a sold-out sign when none is left) and the gold packs; a card or a pack opens the
// confirmation window (ReadBuyPanel) above it. Back on top it re-reads the offers, and gold
// gained meanwhile flies in as coins while the number counts up to the balance. Its free-gold
// button plays a video for the next gift of the award catalogue, locked with a countdown while
// the catalogue's cooling time runs; the gift itself is paid by the rewards ("buyGold").
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/Node.h"
#include "profile/DailyOffers.h"
#include "profile/GoldCountUp.h"
#include "shell/BasePanel.h"
#include "shell/RewardedVideoDispatcher.h"

namespace bonbon {

class BuyGoldPanel final : public BasePanel {
  public:
    static BuyGoldPanel* panel;
    ~BuyGoldPanel() override;

    void OnCard(size_t slot);
    void OnPack(size_t index);
    // The free-gold button: a video when one is ready and the gifts' lock has run out.
    void ONN_FreeiMoneyBtn();
    // Whether the free-gold button is active (else its locked twin shows the countdown).
    bool FreeGoldShown() const { return N_FreeiMoneyBtn[0]->Visible(); }
    const engine::Node& FreeGoldTime() const { return *timetext; }
    // Coins still in the air (tests).
    int CoinsFlying() const { return coinsFlying_; }

  protected:
    void Bind() override;
    void InitUI() override;
    void OnResume() override;
    void OnUpdate() override;

  private:
    struct Card {
        engine::Node* node = nullptr;
        engine::Node* icon = nullptr;
        engine::Node* count = nullptr;
        engine::Node* price = nullptr;
        engine::Node* oldPrice = nullptr;
        engine::Node* strike = nullptr;
        engine::Node* coin = nullptr;
        int row = 0;  // the offer it shows, 0 for none
    };
    void ShowOffers();
    void ShowFreeGold();
    // Flies the coins of `amount` from `from` to the gold icon; each landing steps the count-up.
    void FlyCoins(int amount, engine::Vec2 from);

    profile::DailyOffers offers_{profile::DailyOffers::LoadItemTable()};
    engine::Node* title_ = nullptr;
    engine::Node* goldIcon_ = nullptr;
    engine::Node* goldText_ = nullptr;
    engine::Node* offersTitle_ = nullptr;
    engine::Node* soldOut_ = nullptr;
    engine::Node* soldOutText_ = nullptr;
    engine::Node* freeText_ = nullptr;
    std::array<Card, profile::DailyOffers::kOffers> cards_;
    int shownGold_ = 0;
    std::optional<profile::GoldCountUp> countUp_;
    int coinsFlying_ = 0;
    engine::Vec2 lastPick_{0, 0};  // where the last bought thing sat, for the coins' start
    std::array<engine::Node*, 2> N_FreeiMoneyBtn{};  // the active free-gold button, its locked twin
    engine::Node* timetext = nullptr;                // the lock's countdown
    int64_t shownSecond_ = -1;                       // the clock second it last showed
    VideoScreen video_{"buyGold"};
};

}  // namespace bonbon
