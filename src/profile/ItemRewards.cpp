/*
 * Two dispatchers pay reward items through UserManager. Both try PayShared; the shop's then adds
 * the life items and the map's adds gold.
 */
#include "profile/ItemRewards.h"

#include "profile/UserManager.h"

namespace bonbon::profile {
namespace {

// The ids both dispatchers pay alike.
bool PayShared(int id, int amount) {
    if (amount <= 0) return false;
    if (auto kind = UserManager::SkillOfItem(id)) return UserManager::buySkill(0, amount, *kind);
    if (id == 7) {
        UserManager::addPower(amount);
        return true;
    }
    if (id == 8) {
        // The item counts half-hours, so an amount of 3 is passed on as 1.5.
        UserManager::AddLoveInfinite(static_cast<float>(amount) * 0.5f);
        return true;
    }
    return false;
}

}  // namespace

bool buyForID(int id, int amount) {
    if (PayShared(id, amount)) return true;
    if (amount <= 0) return false;
    if (id == 12) UserManager::AddLove1(amount);
    if (id == 13) UserManager::AddLove5(amount);
    return id == 12 || id == 13;
}

bool SendRewardItem(int id, int amount) {
    if (!PaysAsReward(id, amount)) return false;
    if (id != 6) return PayShared(id, amount);
    UserManager::addGold(amount);
    return true;
}

bool PaysAsReward(int id, int amount) {
    if (amount <= 0) return false;
    // Keep in step with PayShared: SendRewardItem asks here first, so an id missing from this list
    // is never paid.
    return UserManager::SkillOfItem(id).has_value() || id == 6 || id == 7 || id == 8;
}

}  // namespace bonbon::profile
