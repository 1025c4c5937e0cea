/*
 * Pays the gold of a won level and settles where the player goes next, with profile keys per level
 * that keep a star or a video bonus from being paid twice. PayStarGold belongs first, because
 * GoldText and VideoButtonShown read the amount it leaves in starGold_. StartVideo sets
 * videoPlaying_, and OnVideoCompleted pays only while it is set. Next and Exit both pass through
 * Leave, which lets one of them through.
 */
#include "play/WinScreenRules.h"

#include <algorithm>

#include "core/DataManager.h"
#include "play/InterstitialPacing.h"
#include "profile/UserManager.h"
#include "profile/Util.h"

namespace bonbon {
namespace {

// Level 3, star 2 gives "DB_GoogleRewardGBForWin3Start_2". The spelling is what marks a star as
// paid in saved profiles, so changing it would pay old stars again.
std::string StarKey(int level, int star) {
    return "DB_GoogleRewardGBForWin" + std::to_string(level) + "Start_" + std::to_string(star);
}

std::string VideoKey(int level) {
    return "DB_GoogleRewardFreeeBtn" + std::to_string(level);
}

int Stored(const std::string& key) {
    return DataManager::Get().GetDBKey(key, 0);
}

}  // namespace

WinScreenRules::WinScreenRules(int level, int stars)
    : level_(std::max(level, 1)), stars_(std::clamp(stars, 0, 3)) {}

int WinScreenRules::PayStarGold() {
    if (starGoldPaid_) return 0;
    starGoldPaid_ = true;
    // Looking at the highest earned star is enough, since the loop below marks every lower one
    // with it. With star 1 paid earlier and 3 earned now, star 3 is unmarked, the loop skips 1 and
    // pays 2 gold.
    if (stars_ <= 0 || Stored(StarKey(level_, stars_)) != 0) return 0;
    DataManager& dm = DataManager::Get();
    dm.store->Transaction([&] {
        for (int n = 1; n <= stars_; ++n) {
            if (Stored(StarKey(level_, n)) != 0) continue;
            dm.SaveDBKey(StarKey(level_, n), 1);
            ++starGold_;
        }
        profile::UserManager::addGold(starGold_);
    });
    return starGold_;
}

std::string WinScreenRules::GoldText() const {
    // With 2 gold for stars the label turns from "+2" to "+ 7".
    if (videoPaid_) return "+ " + std::to_string(starGold_ + kVideoGold);
    return starGold_ > 0 ? "+" + std::to_string(starGold_) : std::string();
}

bool WinScreenRules::VideoButtonShown(bool dispatcher) const {
    // Star gold paid on this screen keeps the button visible even if the bonus was taken earlier;
    // VideoButtonUsable then still refuses the press.
    return dispatcher && !videoPaid_ && (starGold_ != 0 || Stored(VideoKey(level_)) != 1);
}

bool WinScreenRules::VideoButtonUsable(bool dispatcher) const {
    return VideoButtonShown(dispatcher) && !videoPlaying_ && !left_ &&
           Stored(VideoKey(level_)) == 0;
}

bool WinScreenRules::StartVideo(bool videoReady) {
    if (!videoReady || !VideoButtonUsable(true)) return false;
    videoPlaying_ = true;
    return true;
}

bool WinScreenRules::OnVideoCompleted() {
    if (!videoPlaying_) return false;
    videoPlaying_ = false;
    if (Stored(VideoKey(level_)) != 0) return false;
    DataManager& dm = DataManager::Get();
    dm.store->Transaction([&] {
        dm.SaveDBKey(VideoKey(level_), 1);
        profile::UserManager::addGold(kVideoGold);
    });
    videoPaid_ = true;
    return true;
}

bool WinScreenRules::Leave() {
    if (left_) return false;
    left_ = true;
    videoPlaying_ = false;  // a video still playing pays nothing once the screen is left
    return true;
}

WinScreenRules::Destination WinScreenRules::Next(int64_t now) {
    // The latch comes before any effect, so a second tap neither counts another win nor reaches
    // the interstitial again.
    if (!Leave()) return Destination::None;
    DataManager& dm = DataManager::Get();
    PlayWinInterstitial(now);
    const std::string day = "FB_successnum" + profile::Util::GetNowTime_Day();
    dm.SaveDBKey(day, Stored(day) + 1);
    dm.SaveDBKey("FB_Leveltype", "normal");
    return level_ > 2 ? Destination::Map : Destination::NextLevel;
}

WinScreenRules::Destination WinScreenRules::Exit(int64_t now) {
    if (!Leave()) return Destination::None;
    DataManager::Get().profile.bOpenNewLevel = false;
    PlayWinInterstitial(now);
    return Destination::Map;
}

}  // namespace bonbon
