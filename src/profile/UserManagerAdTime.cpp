// The lock of the award catalogue's videos: one stored instant, "db_AdPointTime", from which the
// next gift may be watched. The map's gift button, the catalogue panel and the shop all read it
// here, so a clock set back is capped the same way wherever the lock is shown.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/DataManager.h"
#include "profile/ProfileAccess.h"
#include "profile/UserManager.h"
#include "profile/Util.h"

namespace bonbon::profile {
namespace {

constexpr std::string_view kLockKey = "db_AdPointTime";
constexpr std::string_view kGiftNumberKey = "db_AwardCatalogueNumber";

}  // namespace

int UserManager::AdCoolingSeconds(int number) {
    const DataTable& table = DataManager::Get().tables.dDataAwardCatalogue;
    const std::string key = std::to_string(number);
    if (table.Has(key)) return std::max(table.Int(key, "spaceTime"), 0);
    int longest = 0;
    for (const std::string& row : table.Keys()) {
        if (!row.empty()) longest = std::max(longest, table.Int(row, "spaceTime"));
    }
    return longest;
}

int UserManager::GetAdNeedTime() {
    auto& dm = DataManager::Get();
    const int64_t now = Util::GetNowTime();
    const int64_t at = dm.GetDBKey(kLockKey, 0);
    const int64_t longest = AdCoolingSeconds(dm.GetDBKey(kGiftNumberKey, 0));
    if (at - now > longest) {
        SaveTimestamp(kLockKey, now + longest);
        return static_cast<int>(longest);
    }
    return static_cast<int>(std::max<int64_t>(at - now, std::numeric_limits<int>::min()));
}

void UserManager::SetAdCoolingTime() {
    auto& dm = DataManager::Get();
    int number = dm.GetDBKey(kGiftNumberKey, 0);
    if (number == 0) {
        number = 1;
        dm.SaveDBKey(kGiftNumberKey, number);
    }
    SaveTimestamp(kLockKey, Util::GetNowTime() + AdCoolingSeconds(number));
}

}  // namespace bonbon::profile
