#include "play/InterstitialPacing.h"

#include "core/DataManager.h"
#include "engine/Log.h"

namespace bonbon {

void PlayWinInterstitial(int64_t now) {
    DataManager& dm = DataManager::Get();
    if (dm.profile.iNowPassLevelID <= 10) return;
    const int64_t last = dm.GetDBKey("DB_PayWinInterstitialLastTime", 0);
    // A clock set back (now before the stored time) counts as the pause having passed.
    if (last != 0 && now >= last && now - last < kInterstitialSeconds) return;
    dm.SaveDBKey("DB_PayWinInterstitialLastTime", static_cast<int>(now));
    engine::Log("播放插屏");
}

}  // namespace bonbon
