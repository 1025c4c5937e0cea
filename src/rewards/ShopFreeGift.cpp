/*
 * Handles a finished "buyGold" video: takes the next catalogue gift, refreshes the map, then shows
 * the gift on the shop panel if one is open and closes that panel.
 */
#include "rewards/ShopFreeGift.h"

#include "map/LevelSceneUI.h"
#include "rewards/AwardCatalogue.h"
#include "shell/BuyGoldPanel.h"
#include "shell/ServicesState.h"
#include "shell/SoundController.h"
#include "shell/UI.h"

namespace bonbon::rewards {

void InstallShopFreeGift() {
    Services().pay->SetHandler("buyGold", [] {
        const auto gift = AwardCatalogue::GiveNext();
        if (!gift) return;
        if (auto* sound = SoundController::Sound) sound->playNow("reward");
        if (map::LevelSceneUI* screen = map::LevelSceneUI::action) screen->RefreshUI();
        BuyGoldPanel* shop = BuyGoldPanel::panel;
        // The gift was already given above, so a shop that has closed in the meantime only loses
        // the display.
        if (shop == nullptr) return;
        shop->ShowProp({gift->itemId}, {gift->amount});
        shop->After(BasePanel::kShowPropSeconds, [shop] { UI::Instance().ClosePanelOf(*shop); });
    });
}

}  // namespace bonbon::rewards
