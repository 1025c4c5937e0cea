/*
 * Keeps the challenge slots in the profile, where a slot's key holds the id of its challenge and 0
 * means empty. CheckChallengeOpen and Claim both add the day's challenge through AddChallenge, and
 * whichever fills a slot first marks the day, so the other adds nothing more for it. Claim and
 * ReplaceChallenge check their refusals before the first write, then write their changes as one
 * group. The object itself holds no slot state, only the random source.
 */
#include "rewards/DailyChallenges.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/TextSplit.h"
#include "engine/Log.h"
#include "engine/TextNumber.h"
#include "profile/ProfileAccess.h"
#include "profile/UserManager.h"
#include "rewards/ChallengeCounters.h"
#include "rewards/RewardPayout.h"

namespace bonbon::rewards {
namespace {

std::string SlotKey(int slot) {
    return profile::NumberKey("DB_ChallengeID", slot);
}

bool Held(int id) {
    for (int slot = 1; slot <= kChallengeSlots; ++slot) {
        if (SlotChallenge(slot) == id) return true;
    }
    return false;
}

// An id in the drawn range may have no table row, so both loops that collect ids ask here first.
bool HasRow(int id) {
    return DataManager::Get().tables.dDataChallenge.Has(std::to_string(id));
}

}  // namespace

std::vector<RewardItem> ChallengeRewards(int id) {
    const DataTable& table = DataManager::Get().tables.dDataChallenge;
    const std::string row = std::to_string(id);
    const auto ids = SplitView(table.Text(row, "reward1"), '|');
    const auto amounts = SplitView(table.Text(row, "reward2"), '|');
    std::vector<RewardItem> rewards;
    // Ids and amounts are matched by position and only the first three count: "5|7" with "10"
    // gives 10 of item 5, and the second pair, lacking an amount, is logged and skipped.
    for (size_t j = 0; j < ids.size() && j < 3; ++j) {
        const auto item = engine::TryParseInt(ids[j]);
        const auto amount = j < amounts.size() ? engine::TryParseInt(amounts[j]) : std::nullopt;
        if (!item || !amount) {
            engine::LogOnce("challenge reward " + row,
                            "DATA ERROR " + table.FileName() + ": row " + row + " reward " +
                                std::to_string(j + 1) + " is not an id and an amount; skipped");
            continue;
        }
        rewards.push_back({*item, *amount});
    }
    return rewards;
}

void DailyChallenges::CheckChallengeOpen(const std::string& today) {
    DataManager& dm = DataManager::Get();
    dm.store->Transaction([&] {
        bool added = false;
        if (dm.GetDBKey("DB_ChallengeOpen", 0) == 0) {
            dm.SaveDBKey("DB_ChallengeOpen", 1);
            added = AddChallenge(true);
        } else if (dm.GetDBKey("DB_OpenToDayUI" + today, 0) != 1) {
            added = AddChallenge(false);
        }
        // The day is marked only when a slot was filled. With all slots taken it stays unmarked,
        // which is what lets Claim add the day's challenge later.
        if (added) dm.SaveDBKey("DB_OpenToDayUI" + today, 1);
    });
}

bool DailyChallenges::AddChallenge(bool first) {
    int freeSlot = 0;
    // Counting down leaves the lowest empty slot in freeSlot: with 2 and 3 empty it becomes 3,
    // then 2.
    for (int slot = kChallengeSlots; slot >= 1; --slot) {
        if (SlotChallenge(slot) == 0) freeSlot = slot;
    }
    if (freeSlot == 0) return false;
    int id = 1;
    if (!first) {
        std::vector<int> ids;
        for (int r = kFirstId; r <= kLastId; ++r) {
            if (HasRow(r) && !Held(r)) ids.push_back(r);
        }
        if (ids.empty()) return false;
        id = Draw(ids);
    }
    DataManager::Get().SaveDBKey(SlotKey(freeSlot), id);
    return true;
}

std::vector<RewardItem> DailyChallenges::Claim(int slot, const std::string& day) {
    const int id = SlotChallenge(slot);
    if (!IsChallengeComplete(id)) return {};
    DataManager& dm = DataManager::Get();
    std::vector<RewardItem> rewards = ChallengeRewards(id);
    dm.store->Transaction([&] {
        // The slot must be emptied before AddChallenge runs, or a full set of slots would leave no
        // room for the day's challenge.
        dm.SaveDBKey(SlotKey(slot), 0);
        SetChallenge(ChallengeTitle(id), 0, true, id);
        if (dm.GetDBKey("DB_OpenToDayUI" + day, 0) == 0 && AddChallenge(false)) {
            dm.SaveDBKey("DB_OpenToDayUI" + day, 1);
        }
        for (const RewardItem& reward : rewards)
            PayRewardItem(reward.id, reward.amount);
    });
    return rewards;
}

std::vector<int> DailyChallenges::ReplaceCandidates() const {
    std::vector<std::string> titles;
    for (int slot = 1; slot <= kChallengeSlots; ++slot) {
        const int held = SlotChallenge(slot);
        titles.push_back(held == 0 ? std::string() : ChallengeTitle(held));
    }
    std::vector<int> ids;
    for (int r = kFirstId; r <= kLastId; ++r) {
        if (!HasRow(r) || Held(r)) continue;
        // The challenge being replaced is still held here, so its own title is excluded too and
        // the replacement is of another kind.
        if (std::find(titles.begin(), titles.end(), ChallengeTitle(r)) != titles.end()) continue;
        ids.push_back(r);
    }
    return ids;
}

bool DailyChallenges::ReplaceUsed(const std::string& day) {
    return DataManager::Get().GetDBKey("DB_ChallengeRes" + day, 0) == 1;
}

DailyChallenges::Replace DailyChallenges::ReplaceChallenge(int slot, const std::string& day) {
    const int old = SlotChallenge(slot);
    if (old == 0 || IsChallengeComplete(old)) return Replace::Refused;
    if (ReplaceUsed(day)) return Replace::AlreadyUsed;
    const std::vector<int> ids = ReplaceCandidates();
    if (ids.empty()) {
        engine::Log("Challenge: no challenge can replace challenge " + std::to_string(old) +
                    "; nothing charged");
        return Replace::NoneEligible;
    }
    // Gold is checked after the candidates, so the shop is not offered when nothing could be
    // bought.
    if (profile::UserManager::getGold() < kReplacePrice) return Replace::NotEnoughGold;
    DataManager& dm = DataManager::Get();
    const int id = Draw(ids);
    // The day's mark, both counters and the slot are written inside the payment's callback, tying
    // them to the gold being spent.
    const bool paid = profile::UserManager::PayGold(kReplacePrice, [&] {
        dm.SaveDBKey("DB_ChallengeRes" + day, 1);
        SetChallenge(ChallengeTitle(id), 0, true, id);
        SetChallenge(ChallengeTitle(old), 0, true, old);
        dm.SaveDBKey(SlotKey(slot), id);
    });
    return paid ? Replace::Replaced : Replace::NotEnoughGold;
}

// The list must not be empty; both callers check that. The upper bound is exclusive: three ids
// give index 0, 1 or 2.
int DailyChallenges::Draw(const std::vector<int>& ids) {
    return ids[static_cast<size_t>(random_.Range(0, static_cast<int>(ids.size())))];
}

}  // namespace bonbon::rewards
