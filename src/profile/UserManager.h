// UserManager: the player's economy as stored in the profile: gold, the eight booster counts,
// lives with their regeneration and infinite periods, and level progress with the booster
// locks. Stateless: the counts live in the profile, the run's in-memory values (the highest
// level passed, the attempt's stake, the unlock hand-over) in DataManager's profile run state,
// so DataManager::Reset starts it afresh.
//
// Every spend is checked first and lands in one profile transaction with what it buys: gold and
// counts never go below 0, and a spend that cannot be paid changes nothing and says so (the
// caller opens the purchase panel). Gold and boosters are in UserManager.cpp, lives in
// UserManagerLives.cpp, progress and locks in UserManagerProgress.cpp. Called by the panels of
// the shell, the game's wiring (the attempt's stake, the booster inventory of a level) and
// `bonbon sim`. Sounds, panels and header refreshes are the callers'.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/LevelsType.h"

namespace bonbon::profile {

struct UserManager {
    // --- gold ---------------------------------------------------------------------------------
    static int getGold();
    // Adds g (above 0) to the balance and to the day's gained gold; the balance saturates.
    static void addGold(int g);
    // Takes g (above 0) without checking the balance (callers check; it stops at 0), counting one
    // spending ("usegb", "db_UseGoldCount") and the day's spent gold. A free grant (0) counts
    // nothing.
    static void delGold(int g);
    // The checked purchase every gold spend goes through: with at least `price` gold, takes it
    // and runs `bought` (its profile writes) in one transaction and returns true; with less,
    // changes nothing and returns false. A price below 0 is refused.
    static bool PayGold(int price, const std::function<void()>& bought);
    // Extra moves: PayGold with nothing stored beside the gold (the moves are the attempt's).
    static bool buyMove(int g) {
        return PayGold(g, [] {});
    }

    // --- boosters -----------------------------------------------------------------------------
    // The profile key of a kind ("skill_spoon" ... "skill_play3").
    static std::string_view SkillKey(Put_SkillType kind);
    // The kind of a reward item id (1..5, 9..11), if it names a booster.
    static std::optional<Put_SkillType> SkillOfItem(int itemId);
    // The reward item id of a kind (also its picture number).
    static int ItemOfSkill(Put_SkillType kind);
    // The stored count of a kind, never below 0.
    static int getSkill(Put_SkillType kind);
    // Count of "skill_play" + index, index 1..3 (others: 0).
    static int getSkill_play(int index);
    // Adds n (above 0) of the booster stored under `key` (one of the eight) and to the day's
    // gained count of it.
    static void BuySkill(std::string_view key, int n);
    static void AddSkill(int n, Put_SkillType kind);
    // n boosters for `gold`: PayGold around AddSkill. A reward calls it with 0.
    static bool buySkill(int gold, int n, Put_SkillType kind);
    // Spends one: false, and nothing changed, when none is owned; else the count, the total
    // used and the day's used count change together.
    static bool DelSkillConut(Put_SkillType kind);
    // The gold price of three boosters on the purchase panel.
    static int SkillPrice(Put_SkillType kind);
    // The inventory as "1#spoon|2#shuffle|3#brush|4#dropper|5#cream|6#p1|7#p2|8#p3".
    static std::string GetSkillCount();

    // --- lives --------------------------------------------------------------------------------
    static constexpr int kRefillPrice = 60;  // gold for a refill to the maximum
    static int getPower();
    // The lives as the regeneration step would count them now, without storing anything.
    struct LifeState {
        int lives = 0;     // never below 0
        int next = 0;      // seconds to the next life, 0 when full
        int64_t full = 0;  // when the lives are full again, 0 while full
    };
    static LifeState ReadLives();
    // The regeneration step: recounts the lives from "DB_FullLoveTime" and returns the seconds to
    // the next life (0 when full). A full time more than a full refill ahead (the clock was set
    // back) is pulled back to now + ResTime x maximum; lives never go below 0.
    static int CalcTime();
    // Adds count (above 0) lives; the full time moves earlier by count periods (cleared once the
    // maximum is reached).
    static void addPower(int count);
    // Takes count lives, never below 0 and nothing while infinite lives run; the full time moves
    // later by one period per life taken. Returns the lives taken.
    static int delPower(int count);
    // Seconds of infinite lives left (0 when none); a period longer than it was granted (the
    // clock was set back) is pulled back to its length.
    static int getLoveInfinite();
    // The same, without storing anything.
    static int ReadLoveInfinite();
    // Starts or extends an infinite period: whole hours, any value below 1 gives 30 minutes.
    // Fills the lives.
    static void AddLoveInfinite(float hours);
    // n lives for `gold`, checked and in one transaction.
    static bool buyPower(int gold, int n);
    // The level start check: a life to spend or infinite lives running; stores nothing.
    static bool CanStartLevel();
    // The attempt's stake: an attempt at a level above 2 takes `lives` when it starts (BeginAttempt
    // also starts the attempt's "pass3" latch); a won attempt gives what it took back, once.
    static void BeginAttempt(int level, int lives = 1);
    static void ReturnAttemptLife();

    // The refill panel's purchase.
    enum class Refill { Bought, NotEnoughGold, Full };
    static Refill BuyLivesRefill();

    static int getLove1();
    static int getLove5();
    static void AddLove1(int n);
    static void AddLove5(int n);
    // Uses one stored life item of n lives (1 or 5): the item goes before the lives come, in one
    // transaction. False, and nothing changed, without such an item.
    static bool UseLifeItem(int n);

    // --- award-catalogue video lock (UserManagerAdTime.cpp) -----------------------------------
    // Seconds until the next video gift may be watched; 0 or less: it may be watched now. A lock
    // reaching further than the cooling time of the last gift given (the clock was set back) is
    // pulled back to that time from now and stored, so it runs out instead of following the clock.
    static int GetAdNeedTime();
    // Starts the lock after a gift: the cooling time of the last gift given (gift 1 while none
    // was) from now.
    static void SetAdCoolingTime();
    // The seconds gift `number` (1..9) locks the videos for: its row's "spaceTime" in the
    // "AwardCatalogue" table; for a missing row or number, the longest of the table.
    static int AdCoolingSeconds(int number);

    // --- progress -----------------------------------------------------------------------------
    static constexpr int kLevelMax = 663;  // the last level
    // Records a won level (1..663; others are refused with a log line; stars are clamped to
    // 0..3): best score, stars (the better of old and new, kept with a better score), the star
    // total, the highest level passed and the challenge counters ("pass3" once per attempt).
    static void SetLevelStarAndScore(int level, int stars, int score);
    static int LevelStars(int level);
    static int LevelScore(int level);
    // The lock flag number of a kind (1..5, 9..11) and the passed level that unlocks it.
    static int LockFlag(Put_SkillType kind);
    static int UnlockLevel(Put_SkillType kind);
    // Whether the kind is still locked ("DB_SkillOpen_" + its flag is 1).
    static bool IsSkillLocked(Put_SkillType kind);
    // Start-up: loads the highest level passed and unlocks, without a panel, every booster due.
    static void initOpenSkill();
    // After a win: unlocks the booster the win sequence presents at the level just passed (sets
    // FreeDropsID) and says whether it did.
    static bool open_skill();
    // The map's sequence after a new level opened: unlocks a booster due at the level passed that
    // is still locked (except the spoon of level 3); sets FreeDropsID and FreeDropsCount.
    static bool OpenSkillForMap();
};

}  // namespace bonbon::profile
