/*
 * Binds each daily-feature panel type to its layout path, then hands the shop and the map what
 * they need from the rewards.
 */
#include "rewards/RewardLayouts.h"

#include "map/LevelSceneUI.h"
#include "profile/Util.h"
#include "rewards/AwardCataloguePanel.h"
#include "rewards/ChallengePanel.h"
#include "rewards/LotteryPanel.h"
#include "rewards/ShopFreeGift.h"
#include "rewards/SignIn.h"
#include "rewards/SignPanel.h"
#include "shell/LayoutRegistry.h"

namespace bonbon::rewards {

void RegisterRewardLayouts() {
    using Panels = LayoutRegistry<BasePanel>;
    Panels::Register<LotteryPanel>(kLotteryPanelPath);
    Panels::Register<ChallengePanel>(kChallengePanelPath);
    Panels::Register<SignPanel>(kSignPanelPath);
    Panels::Register<AwardCataloguePanel>(kAwardCataloguePanelPath);
    InstallShopFreeGift();
    // The day is read at each call, so the answer moves on with the date without registering
    // again.
    map::LevelSceneUI::SignOpenRule = [] {
        return SignIn::CanClaimOn(profile::Util::GetNowTime_Day());
    };
}

}  // namespace bonbon::rewards
