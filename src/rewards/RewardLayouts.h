// Registers the daily features' panels (the lottery wheel, the daily challenges) with the shell
// under their layout paths. Called by the app at boot after the map's layouts.
#pragma once

namespace bonbon::rewards {

inline constexpr const char* kLotteryPanelPath = "UIPanel/LotteryPanel";
inline constexpr const char* kChallengePanelPath = "UIPanel/ChallengePanel";

void RegisterRewardLayouts();

}  // namespace bonbon::rewards
