/*
 * Ties the sign-in and award catalogue panels to their paths and connects the shop and the map to
 * the reward rules.
 */
#include "rewards/RewardsLayouts.h"

#include "map/LevelSceneUI.h"
#include "profile/Util.h"
#include "rewards/AwardCataloguePanel.h"
#include "rewards/ShopFreeGift.h"
#include "rewards/SignPanel.h"
#include "shell/LayoutRegistry.h"

namespace bonbon::rewards {

void RegisterRewardsLayouts() {
    using Panels = LayoutRegistry<BasePanel>;
    Panels::Register<SignPanel>(kSignPanelPath);
    Panels::Register<AwardCataloguePanel>(kAwardCataloguePanelPath);
    InstallShopFreeGift();
    // The rule asks for the current day on every call, not once at boot.
    map::LevelSceneUI::SignOpenRule = [] {
        return SignIn::CanClaimOn(profile::Util::GetNowTime_Day());
    };
}

}  // namespace bonbon::rewards
