/*
 * Builds numbered keys, saturates 64-bit values to the stored int range and passes challenge
 * progress to the run's hook.
 */
#include "profile/ProfileAccess.h"

#include <algorithm>
#include <limits>

#include "core/DataManager.h"

namespace bonbon::profile {

std::string NumberKey(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}

int ClampTimestamp(int64_t seconds) {
    return static_cast<int>(std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void AddToKey(std::string_view key, int delta) {
    DataManager& dm = DataManager::Get();
    // Widened before adding, as two ints could overflow before the clamp sees the sum: 2147483647
    // plus 1 stays 2147483647.
    dm.SaveDBKey(key, ClampTimestamp(int64_t{dm.GetDBKey(key, 0)} + delta));
}

void AdvanceChallenge(std::string_view title, int amount) {
    if (auto& counter = DataManager::Get().profile.SetChallenge) counter(title, amount);
}

void SaveTimestamp(std::string_view key, int64_t seconds) {
    DataManager::Get().SaveDBKey(key, ClampTimestamp(seconds));
}

}  // namespace bonbon::profile
