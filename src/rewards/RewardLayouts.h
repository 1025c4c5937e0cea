// Registers the daily features' panels (the lottery wheel, the daily challenges, the sign-in, the
// video gifts) with the shell under their layout paths, pays the shop's free-gold videos and
// tells the map screen when today's sign-in is open (its red dot). Called by the app at boot,
// after the services are wired and the map's layouts registered.
#pragma once

namespace bonbon::rewards {

inline constexpr const char* kLotteryPanelPath = "UIPanel/LotteryPanel";
inline constexpr const char* kChallengePanelPath = "UIPanel/ChallengePanel";

void RegisterRewardLayouts();

}  // namespace bonbon::rewards
