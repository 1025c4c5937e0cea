// SignIn: the rule of the seven-day sign-in calendar. Once per calendar day the player claims the
// next day of the run; day 7 pays a bundle and the run starts again at day 1. The profile keeps
// the days claimed ("DB_GGQianDaoCount", 0..6), a flag per claimed day and the day of the last
// claim ("DB_GGQianDaoLastDay"): a claim needs a day after it, so a clock set back never pays
// twice, and a run whose last claim is neither today nor yesterday is broken when the calendar
// opens. A claim records and pays in one profile transaction. Called by the sign-in panel and the
// map (its red dot); the cards, sounds and the map's refresh are the panel's.
#pragma once

#include <string>
#include <vector>

namespace bonbon::rewards {

struct SignReward {
    int itemId = 0;
    int amount = 0;
    bool operator==(const SignReward&) const = default;
};

struct SignIn {
    static constexpr int kDays = 7;
    // Rewards a full seventh day pays.
    static constexpr size_t kBundle = 3;

    struct Calendar {
        int claimed = 0;            // cards shown as claimed, 0..6 (6 also when day 7 was today)
        bool claimedToday = false;  // today's reward has been taken
        bool weekDone = false;      // the claim today was the seventh day's
        bool canClaim = false;      // a claim today would be taken
        int dayToClaim = 1;         // the card of the next day of the run, 1..7
    };

    // Opens the calendar on `today` ("yyyyMMdd", `yesterday` the day before): breaks the run
    // (stored) when its last claim is neither today nor yesterday, then says what to show.
    static Calendar Open(const std::string& today, const std::string& yesterday);
    // Whether the reward of `day` has been taken.
    static bool ClaimedOn(const std::string& day);
    // Whether a claim on `today` would be taken: not claimed yet and after the last claimed day
    // (the map's red dot).
    static bool CanClaimOn(const std::string& today);
    // What day `day` (1..7) pays: rows 1..6 one reward, row 7 the pairs of its "|" lists (fewer
    // than three are paid as present, logged); unreadable entries are left out (logged).
    static std::vector<SignReward> Rewards(int day);
    // Claims day `day` on `today`: refused (nothing changes, empty result) unless it is the next
    // day of the run, today is not claimed and today comes after the last claimed day. Returns
    // what was paid.
    static std::vector<SignReward> Claim(int day, const std::string& today);
};

}  // namespace bonbon::rewards
