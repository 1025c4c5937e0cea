#include "rewards/RewardLayouts.h"

#include "rewards/ChallengePanel.h"
#include "rewards/LotteryPanel.h"
#include "shell/LayoutRegistry.h"

namespace bonbon::rewards {

void RegisterRewardLayouts() {
    LayoutRegistry<BasePanel>::Register<LotteryPanel>(kLotteryPanelPath);
    LayoutRegistry<BasePanel>::Register<ChallengePanel>(kChallengePanelPath);
}

}  // namespace bonbon::rewards
