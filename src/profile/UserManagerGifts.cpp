/*
 * Works out how long gift videos stay locked from a stored end time and the last gift's number.
 * SetAdCoolingTime writes that end from the table's cooling seconds; GetAdNeedTime returns what is
 * left and shortens an end lying further ahead than one full cooling.
 */
#include <algorithm>

#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/TextNumber.h"
#include "profile/ProfileAccess.h"
#include "profile/UserManager.h"
#include "profile/Util.h"

namespace bonbon::profile {
namespace {

constexpr std::string_view kGiftNumberKey = "db_AwardCatalogueNumber";
constexpr std::string_view kLockKey = "db_AdPointTime";

// Seconds the lock lasts after gift `n`; 0 (logged once) when its row or cell is unusable.
int CoolingSeconds(int n) {
    const DataTable& table = DataManager::Get().tables.dDataAwardCatalogue;
    const std::string key = std::to_string(n);
    const auto seconds =
        table.Has(key) ? engine::TryParseInt(table.Text(key, "spaceTime")) : std::nullopt;
    if (!seconds || *seconds < 0) {
        engine::LogOnce("gift cooling " + key, "DATA ERROR " + table.FileName() + ": row " + key +
                                                   " \"spaceTime\" is not a number of seconds; "
                                                   "the gifts are not locked");
        return 0;
    }
    return *seconds;
}

}  // namespace

int UserManager::GetAdNeedTime() {
    auto& dm = DataManager::Get();
    const int64_t now = Util::GetNowTime();
    const int64_t at = dm.GetDBKey(kLockKey, 0);
    // Number 0 means no gift number is stored yet, so row 1 applies, as in SetAdCoolingTime.
    const int64_t longest = CoolingSeconds(std::max(dm.GetDBKey(kGiftNumberKey, 0), 1));
    if (at - now > longest) {
        SaveTimestamp(kLockKey, now + longest);
        return static_cast<int>(longest);
    }
    // An expired lock gives -1 however long ago it ended, which keeps the result within int.
    // CoolingSeconds never returns less than 0, so the bounds stay in order.
    return static_cast<int>(std::clamp<int64_t>(at - now, -1, longest));
}

void UserManager::SetAdCoolingTime() {
    auto& dm = DataManager::Get();
    int n = dm.GetDBKey(kGiftNumberKey, 0);
    if (n == 0) {
        n = 1;
        dm.SaveDBKey(kGiftNumberKey, 1);
    }
    SaveTimestamp(kLockKey, Util::GetNowTime() + CoolingSeconds(n));
}

}  // namespace bonbon::profile
