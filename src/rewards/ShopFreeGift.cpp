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
        if (!AwardCatalogue::GiveNext()) return;
        if (auto* sound = SoundController::Sound) sound->playNow("reward");
        if (map::LevelSceneUI* screen = map::LevelSceneUI::action) screen->RefreshUI();
        if (BuyGoldPanel* shop = BuyGoldPanel::panel) UI::Instance().ClosePanelOf(*shop);
    });
}

}  // namespace bonbon::rewards
