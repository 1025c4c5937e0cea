// The daily challenges' slots: the feature's opening at start-up, the one new challenge a day,
// claiming a completed challenge (its rewards paid in the same profile transaction that empties
// its slot) and the once-a-day replace for 10 gold. Plain rules on the profile and the
// "Challenge" table; draws come from the caller's random source. The panel (ChallengePanel)
// shows what these return; the counters themselves are ChallengeCounters'.
#pragma once

#include <string>
#include <vector>

#include "engine/Random.h"

namespace bonbon::rewards {

struct RewardItem {
    int id = 0;      // reward item id
    int amount = 0;  // how many
};

// Row `id`'s rewards: "reward1" ids and "reward2" amounts, "|"-separated, in order; pairs
// that are not numbers are skipped (logged).
std::vector<RewardItem> ChallengeRewards(int id);

class DailyChallenges {
  public:
    static constexpr int kReplacePrice = 10;
    static constexpr int kFirstId = 2;  // the ids drawn for new and replacing challenges
    static constexpr int kLastId = 20;

    explicit DailyChallenges(engine::Random& random) : random_(random) {}

    // Start-up: opens the feature with challenge 1 in slot 1, or adds the day's challenge into
    // a free slot (once a day; with no free slot the day stays open for a claim to add it).
    void CheckChallengeOpen(const std::string& today);
    // Puts a new challenge into the first empty slot: challenge 1 when `first`, else one drawn
    // from the rows 2..20 not held. False when no slot is free or no row can be drawn.
    bool AddChallenge(bool first);

    // Claims slot 1..3 when its challenge is complete (`day` is the day the entry was shown):
    // empties the slot, clears its counter, adds the day's challenge if the day has none yet,
    // and pays the rewards, all in one transaction. Returns what was paid (empty: refused).
    std::vector<RewardItem> Claim(int slot, const std::string& day);

    enum class Replace {
        Replaced,       // 10 gold spent, the slot holds a new challenge
        AlreadyUsed,    // the day's replace is spent: nothing happens
        NoneEligible,   // no row could replace it: nothing is charged
        NotEnoughGold,  // the caller opens the gold shop
        Refused,        // the slot is empty or complete
    };
    // Replaces the unfinished challenge of slot 1..3 by one of another title key.
    Replace ReplaceChallenge(int slot, const std::string& day);
    // The rows that could replace a challenge now: not held, and of a title key no held
    // challenge has.
    std::vector<int> ReplaceCandidates() const;
    // Whether the day's replace was used.
    static bool ReplaceUsed(const std::string& day);

  private:
    int Draw(const std::vector<int>& ids);

    engine::Random& random_;
};

}  // namespace bonbon::rewards
