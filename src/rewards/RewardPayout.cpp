/*
 * Offers the item to the shared economy first and treats id 14 itself only when that declines, so
 * no item is paid twice.
 */
#include "rewards/RewardPayout.h"

#include <string>

#include "engine/Log.h"
#include "profile/ItemRewards.h"
#include "profile/UserManager.h"

namespace bonbon::rewards {

bool PayRewardItem(int id, int amount) {
    if (profile::SendRewardItem(id, amount)) return true;
    if (id == 14 && amount > 0) {
        // Amount 3 passes 1.5, each unit counting as half an hour.
        profile::UserManager::AddLoveInfinite(static_cast<float>(amount) * 0.5f);
        return true;
    }
    engine::LogOnce(
        "reward item " + std::to_string(id),
        "Reward: item " + std::to_string(id) + " x" + std::to_string(amount) + " pays nothing");
    return false;
}

}  // namespace bonbon::rewards
