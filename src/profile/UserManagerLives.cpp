// Lives. The count is derived from one stored instant, "DB_FullLoveTime" (when the lives are
// full again; 0 while full), so it stays right while the game is closed; every rule here counts
// in whole seconds of the profile's clock.
#include <algorithm>
#include <cstdint>

#include "core/DataManager.h"
#include "profile/ProfileAccess.h"
#include "profile/UserManager.h"
#include "profile/Util.h"

namespace bonbon::profile {
namespace {

struct LifeRules {
    int max;     // M, the maximum
    int period;  // R, seconds per life
};

LifeRules Rules() {
    const ProfileRun& run = DataManager::Get().profile;
    // Both are at least 1: ReadLives divides by the period, and a maximum of 0 would leave nothing
    // to refill.
    return {std::max(run.iLoveMaxAll, 1), std::max(run.ResTime, 1)};
}

int FullTime() {
    return DataManager::Get().GetDBKey("DB_FullLoveTime", 0);
}

}  // namespace

int UserManager::getPower() {
    return std::max(DataManager::Get().GetDBKey("DB_LoveCount", 0), 0);
}

UserManager::LifeState UserManager::ReadLives() {
    const LifeRules rules = Rules();
    const int64_t now = Util::GetNowTime();
    const int stored = getPower();
    if (stored >= rules.max) return {stored, 0, 0};
    const int64_t full = FullTime();
    // A stored 0 lies in the past too, so a new profile with neither count nor full time starts
    // with full lives.
    if (full < now) return {rules.max, 0, 0};
    // A clock set back leaves the full time further ahead than a whole refill takes.
    const int64_t ahead = std::min(full - now, int64_t{rules.period} * rules.max);
    // Rounds up, since a partly regenerated life is still missing. With a maximum of 5, a period
    // of 600 and 1500 seconds ahead, (1500 + 599) / 600 gives 3 missing, so 2 lives, and the next
    // comes in 1500 - 2 x 600 = 300 seconds.
    const int64_t missing = std::max<int64_t>((ahead + rules.period - 1) / rules.period, 1);
    return {static_cast<int>(std::max<int64_t>(rules.max - missing, 0)),
            static_cast<int>(ahead - (missing - 1) * rules.period), now + ahead};
}

int UserManager::CalcTime() {
    DataManager& dm = DataManager::Get();
    const LifeState state = ReadLives();
    dm.store->Transaction([&] {
        // Compares with the raw stored count, not getPower, so a negative one is replaced as well.
        if (state.lives != dm.GetDBKey("DB_LoveCount", 0))
            dm.SaveDBKey("DB_LoveCount", state.lives);
        if (state.full != FullTime()) SaveTimestamp("DB_FullLoveTime", state.full);
    });
    dm.profile.iRtime = state.next;
    return state.next;
}

void UserManager::addPower(int count) {
    if (count < 1) return;
    DataManager& dm = DataManager::Get();
    const LifeRules rules = Rules();
    // Must come first: the steps below build on the stored count and full time, which are stale
    // until regenerated lives are counted in.
    CalcTime();
    const int lives = getPower();
    dm.store->Transaction([&] {
        if (lives < rules.max) {
            if (int64_t{lives} + count >= rules.max) {
                dm.SaveDBKey("DB_FullLoveTime", 0);
            } else {
                // At 2 lives of 5 with 1500 seconds to go and 600 per life, adding 2 leaves 300
                // seconds, which ReadLives also counts as 4 lives.
                SaveTimestamp("DB_FullLoveTime",
                              int64_t{FullTime()} - int64_t{rules.period} * count);
            }
        }
        AddToKey("DB_LoveCount", count);
    });
}

int UserManager::delPower(int count) {
    if (count < 1 || getLoveInfinite() > 0) return 0;
    DataManager& dm = DataManager::Get();
    const LifeRules rules = Rules();
    CalcTime();
    const int lives = getPower();
    const int taken = std::min(count, lives);
    if (taken == 0) return 0;
    const int left = lives - taken;
    dm.store->Transaction([&] {
        dm.SaveDBKey("DB_LoveCount", left);
        if (left >= rules.max) return;
        // From full the timer starts now for the lives now missing; else it runs on longer.
        const int64_t from = lives >= rules.max ? Util::GetNowTime() : int64_t{FullTime()};
        // From 7 lives with a maximum of 5, taking 3 leaves 4, so one period starts from now, not
        // three. Below the maximum each life taken adds a whole period, and the progress toward
        // the next life is kept.
        const int periods = lives >= rules.max ? rules.max - left : taken;
        SaveTimestamp("DB_FullLoveTime", from + int64_t{rules.period} * periods);
    });
    return taken;
}

int UserManager::ReadLoveInfinite() {
    DataManager& dm = DataManager::Get();
    const int64_t left = int64_t{dm.GetDBKey("DB_LoveInfinite", 0)} - Util::GetNowTime();
    if (dm.GetDBKey("DB_LoveInfinite", 0) <= 0 || left <= 0) return 0;
    // A clock set back leaves the end further ahead than the period was long.
    const int length = dm.GetDBKey("DB_LoveInfiniteLength", 0);
    return static_cast<int>(length > 0 ? std::min<int64_t>(left, length) : left);
}

int UserManager::getLoveInfinite() {
    DataManager& dm = DataManager::Get();
    const int left = ReadLoveInfinite();
    const int64_t end = left > 0 ? Util::GetNowTime() + left : 0;
    // Stores 0 once the period has ended, or the shortened end after a clock change, so the excess
    // does not return on the next read.
    if (end != dm.GetDBKey("DB_LoveInfinite", 0)) SaveTimestamp("DB_LoveInfinite", end);
    return left;
}

void UserManager::AddLoveInfinite(float hours) {
    DataManager& dm = DataManager::Get();
    const LifeRules rules = Rules();
    // The fraction is dropped: 2.7 hours gives 7200 seconds.
    const int duration = hours >= 1 ? static_cast<int>(hours) * 3600 : 1800;
    const int64_t now = Util::GetNowTime();
    // Time left is read before the new values are stored, and the sum becomes the new length: 600
    // left plus an hour gives 4200. Storing only the added hour would make ReadLoveInfinite cut
    // off the time carried over.
    const int64_t length = int64_t{getLoveInfinite()} + duration;
    CalcTime();
    dm.store->Transaction([&] {
        SaveTimestamp("DB_LoveInfinite", now + length);
        SaveTimestamp("DB_LoveInfiniteLength", length);
        if (getPower() < rules.max) {
            dm.SaveDBKey("DB_LoveCount", rules.max);
            dm.SaveDBKey("DB_FullLoveTime", 0);
        }
    });
}

bool UserManager::buyPower(int gold, int n) {
    if (n < 1) return false;
    return PayGold(gold, [&] { addPower(n); });
}

bool UserManager::CanStartLevel() {
    return ReadLives().lives >= DataManager::Get().profile.iCutLove || ReadLoveInfinite() > 0;
}

void UserManager::BeginAttempt(int level, int lives) {
    ProfileRun& run = DataManager::Get().profile;
    run.bPass3Counted = false;
    // Cleared before the early return, so winning level 1 or 2 cannot give back the stake of an
    // earlier attempt.
    run.iAttemptLives = 0;
    // The first two levels are the player's first steps: they cost nothing.
    if (std::max(level, 1) <= 2) return;
    run.iAttemptLives = delPower(lives);
}

void UserManager::ReturnAttemptLife() {
    ProfileRun& run = DataManager::Get().profile;
    const int taken = run.iAttemptLives;
    // Zeroed before the lives go back, so a second call passes 0 to addPower, which ignores it.
    run.iAttemptLives = 0;
    addPower(taken);
}

UserManager::Refill UserManager::BuyLivesRefill() {
    const LifeRules rules = Rules();
    // Counts regenerated lives first, so n is exactly what is missing and addPower(n) reaches the
    // maximum and clears the full time.
    CalcTime();
    const int lives = getPower();
    if (lives >= rules.max || getLoveInfinite() > 0) return Refill::Full;
    const int n = rules.max - lives;
    const bool paid = PayGold(kRefillPrice, [&] {
        DataManager::Get().SaveDBKey("DB_FirstBuyPower" + Util::GetNowTime_Day(), 1);
        addPower(n);
    });
    return paid ? Refill::Bought : Refill::NotEnoughGold;
}

int UserManager::getLove1() {
    return std::max(DataManager::Get().GetDBKey("Love1", 0), 0);
}

int UserManager::getLove5() {
    return std::max(DataManager::Get().GetDBKey("Love5", 0), 0);
}

void UserManager::AddLove1(int n) {
    if (n > 0) AddToKey("Love1", n);
}

void UserManager::AddLove5(int n) {
    if (n > 0) AddToKey("Love5", n);
}

bool UserManager::UseLifeItem(int n) {
    // Any n other than 5 uses a one-life item.
    const bool five = n == 5;
    const int owned = five ? getLove5() : getLove1();
    if (owned < 1) return false;
    DataManager& dm = DataManager::Get();
    dm.store->Transaction([&] {
        dm.SaveDBKey(five ? "Love5" : "Love1", owned - 1);
        addPower(five ? 5 : 1);
    });
    return true;
}

}  // namespace bonbon::profile
