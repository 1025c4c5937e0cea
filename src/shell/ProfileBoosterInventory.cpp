/*
 * Passes both calls straight to UserManager and keeps no count of its own, so nothing here can go
 * stale.
 */
#include "shell/ProfileBoosterInventory.h"

#include "profile/UserManager.h"

namespace bonbon {

int ProfileBoosterInventory::Count(Put_SkillType kind) const {
    return profile::UserManager::getSkill(kind);
}

bool ProfileBoosterInventory::Spend(Put_SkillType kind) {
    return profile::UserManager::DelSkillConut(kind);
}

}  // namespace bonbon
