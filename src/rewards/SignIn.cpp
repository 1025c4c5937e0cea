/*
 * Keeps the sign-in run in profile keys: a flag per claimed day, the count of days claimed and the
 * last claim's day. Open breaks a lapsed run and derives what to show, CanClaimOn decides by flag
 * and date, and Claim checks both the date and the count again before it pays. Claim does not look
 * for a gap itself, so Open must come first, or a lapsed run would carry on.
 */
#include "rewards/SignIn.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/TextSplit.h"
#include "engine/Log.h"
#include "engine/TextNumber.h"
#include "profile/ItemRewards.h"

namespace bonbon::rewards {
namespace {

constexpr std::string_view kCountKey = "DB_GGQianDaoCount";
constexpr std::string_view kLastDayKey = "DB_GGQianDaoLastDay";

std::string ClaimedKey(const std::string& day) {
    return "DB_GGQianDaoBooL" + day;
}

// Days of the run already claimed; a stored value outside 0..6 starts the run again.
int StoredCount() {
    const int count = DataManager::Get().GetDBKey(kCountKey, 0);
    return count >= 0 && count < SignIn::kDays ? count : 0;
}

// The day of the last claim. A profile from before the day was stored tells it by the flags of
// today and yesterday, the only days its rule looked at.
std::string LastClaimDay(const std::string& today, const std::string& yesterday) {
    auto& dm = DataManager::Get();
    std::string last = dm.GetDBKey(kLastDayKey, "");
    if (!last.empty()) return last;
    // Today is tested first because, with both flags set, it is the later claim.
    if (SignIn::ClaimedOn(today)) return today;
    if (SignIn::ClaimedOn(yesterday)) return yesterday;
    return "";
}

void LogRow(const DataTable& table, const std::string& line) {
    engine::LogOnce("Sign " + line, "DATA ERROR " + table.FileName() + ": " + line);
}

}  // namespace

bool SignIn::ClaimedOn(const std::string& day) {
    return DataManager::Get().GetDBKey(ClaimedKey(day), 0) == 1;
}

SignIn::Calendar SignIn::Open(const std::string& today, const std::string& yesterday) {
    auto& dm = DataManager::Get();
    const std::string last = LastClaimDay(today, yesterday);
    // The raw count is compared, not StoredCount, so an out-of-range value is also cleared, while
    // a run already at 0 costs no write.
    if (last != today && last != yesterday && dm.GetDBKey(kCountKey, 0) != 0)
        dm.SaveDBKey(kCountKey, 0);
    Calendar calendar;
    calendar.claimedToday = ClaimedOn(today);
    calendar.claimed = StoredCount();
    // Day 7 claimed today set the count back to 0: the whole week shows as claimed.
    calendar.weekDone = calendar.claimed == 0 && calendar.claimedToday && last == today;
    // Six here makes dayToClaim below come out as 7, the card just claimed, instead of 1.
    if (calendar.weekDone) calendar.claimed = kDays - 1;
    calendar.canClaim = CanClaimOn(today);
    calendar.dayToClaim = std::min(calendar.claimed + 1, kDays);
    return calendar;
}

std::vector<SignReward> SignIn::Rewards(int day) {
    const DataTable& table = DataManager::Get().tables.dDataSign;
    const std::string key = std::to_string(day);
    if (!table.Has(key)) {
        LogRow(table, "no row " + key + "; the day pays nothing");
        return {};
    }
    const std::vector<std::string_view> ids = SplitView(table.Text(key, "icon"), '|');
    const std::vector<std::string_view> amounts = SplitView(table.Text(key, "inumber1"), '|');
    const size_t wanted = day == kDays ? kBundle : 1;
    // The shortest of both lists and the wanted number wins: day 7 with three ids and two amounts
    // pays two pairs.
    const size_t present = std::min({ids.size(), amounts.size(), wanted});
    if (present < wanted)
        LogRow(table, "row " + key + " holds " + std::to_string(present) + " of " +
                          std::to_string(wanted) + " rewards; paying those present");
    std::vector<SignReward> rewards;
    for (size_t i = 0; i < present; ++i) {
        const auto id = engine::TryParseInt(ids[i]);
        const auto amount = engine::TryParseInt(amounts[i]);
        // An entry that cannot pay is dropped here, so the list the panel shows matches what Claim
        // sends.
        if (!id || !amount || !profile::PaysAsReward(*id, *amount)) {
            LogRow(table, "row " + key + " reward " + std::to_string(i + 1) + " pays nothing");
            continue;
        }
        rewards.push_back({*id, *amount});
    }
    return rewards;
}

bool SignIn::CanClaimOn(const std::string& today) {
    // An empty last day, as in a profile that never stored one, leaves the decision to the flag
    // alone.
    const std::string last = DataManager::Get().GetDBKey(kLastDayKey, "");
    // Day strings "yyyyMMdd" order as text as they do in time.
    return !ClaimedOn(today) && (last.empty() || today > last);
}

std::vector<SignReward> SignIn::Claim(int day, const std::string& today) {
    auto& dm = DataManager::Get();
    // After day 3 the stored count is 3, so only day 4 passes; a repeated or skipped day changes
    // nothing.
    if (!CanClaimOn(today) || day != StoredCount() + 1) return {};
    std::vector<SignReward> rewards = Rewards(day);
    dm.store->Transaction([&] {
        dm.SaveDBKey(ClaimedKey(today), 1);
        // Day 7 stores 0, which makes day 1 the next one this method accepts.
        dm.SaveDBKey(kCountKey, day == kDays ? 0 : day);
        dm.SaveDBKey(kLastDayKey, today);
        dm.SaveDBKey("DB_Sgin_" + today, 1);
        for (const SignReward& reward : rewards)
            profile::SendRewardItem(reward.itemId, reward.amount);
    });
    return rewards;
}

}  // namespace bonbon::rewards
