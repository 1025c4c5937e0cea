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
    return {std::max(run.iLoveMaxAll, 1), std::max(run.ResTime, 1)};
}

int FullTime() {
    return DataManager::Get().GetDBKey("DB_FullLoveTime", 0);
}

}  // namespace

int UserManager::getPower() {
    return std::max(DataManager::Get().GetDBKey("DB_LoveCount", 0), 0);
}

int UserManager::CalcTime() {
    DataManager& dm = DataManager::Get();
    const LifeRules rules = Rules();
    const int64_t now = Util::GetNowTime();
    int& rtime = dm.profile.iRtime;
    if (getPower() >= rules.max) {
        rtime = 0;
        if (FullTime() != 0) dm.SaveDBKey("DB_FullLoveTime", 0);
        return 0;
    }
    int64_t full = FullTime();
    if (full < now) {
        dm.store->Transaction([&] {
            dm.SaveDBKey("DB_LoveCount", rules.max);
            dm.SaveDBKey("DB_FullLoveTime", 0);
        });
        rtime = 0;
        return 0;
    }
    // A clock set back leaves the full time further ahead than a whole refill takes.
    const int64_t longest = int64_t{rules.period} * rules.max;
    if (full - now > longest) {
        full = now + longest;
        SaveTimestamp("DB_FullLoveTime", full);
    }
    const int64_t ahead = full - now;
    const int64_t missing = std::max<int64_t>((ahead + rules.period - 1) / rules.period, 1);
    rtime = static_cast<int>(ahead - (missing - 1) * rules.period);
    const int lives = static_cast<int>(std::max<int64_t>(rules.max - missing, 0));
    if (lives != dm.GetDBKey("DB_LoveCount", 0)) dm.SaveDBKey("DB_LoveCount", lives);
    return rtime;
}

void UserManager::addPower(int count) {
    if (count < 1) return;
    DataManager& dm = DataManager::Get();
    const LifeRules rules = Rules();
    CalcTime();
    const int lives = getPower();
    dm.store->Transaction([&] {
        if (lives < rules.max) {
            if (int64_t{lives} + count >= rules.max) {
                dm.SaveDBKey("DB_FullLoveTime", 0);
            } else {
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
        const int periods = lives >= rules.max ? rules.max - left : taken;
        SaveTimestamp("DB_FullLoveTime", from + int64_t{rules.period} * periods);
    });
    return taken;
}

int UserManager::getLoveInfinite() {
    DataManager& dm = DataManager::Get();
    const int64_t now = Util::GetNowTime();
    int64_t end = dm.GetDBKey("DB_LoveInfinite", 0);
    if (end <= 0 || end - now <= 0) {
        if (end != 0) dm.SaveDBKey("DB_LoveInfinite", 0);
        return 0;
    }
    const int length = dm.GetDBKey("DB_LoveInfiniteLength", 0);
    if (length > 0 && end - now > length) {
        end = now + length;
        SaveTimestamp("DB_LoveInfinite", end);
    }
    return static_cast<int>(end - now);
}

void UserManager::AddLoveInfinite(float hours) {
    DataManager& dm = DataManager::Get();
    const LifeRules rules = Rules();
    const int duration = hours >= 1 ? static_cast<int>(hours) * 3600 : 1800;
    const int64_t now = Util::GetNowTime();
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
    CalcTime();
    return getPower() >= DataManager::Get().profile.iCutLove || getLoveInfinite() > 0;
}

void UserManager::BeginAttempt(int level) {
    ProfileRun& run = DataManager::Get().profile;
    run.bPass3Counted = false;
    run.bAttemptLifeTaken = false;
    // The first two levels are the player's first steps: they cost nothing.
    if (std::max(level, 1) <= 2) return;
    run.bAttemptLifeTaken = delPower(1) > 0;
}

void UserManager::ReturnAttemptLife() {
    ProfileRun& run = DataManager::Get().profile;
    if (!run.bAttemptLifeTaken) return;
    run.bAttemptLifeTaken = false;
    addPower(1);
}

UserManager::Refill UserManager::BuyLivesRefill() {
    const LifeRules rules = Rules();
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
