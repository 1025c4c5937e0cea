// The interstitial pacing record kept when a level ends (the win screen's Next and Exit, the lose
// panel's retry and close). No advertisement is shown: past the tenth level, at most once every
// two minutes, the time is stored and one line is logged, so a later advertising service finds
// the pacing it expects.
#pragma once

#include <cstdint>

namespace bonbon {

inline constexpr int64_t kInterstitialSeconds = 120;

// At Unix time `now`: records the check when the highest passed level is above 10 and the last
// record is absent, at least kInterstitialSeconds old, or ahead of `now` (a clock set back).
void PlayWinInterstitial(int64_t now);

}  // namespace bonbon
