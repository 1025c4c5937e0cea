/*
 * Saves a won level's best score, stars and progress in the key-value store, and clears the
 * booster lock tied to a level. The score decides whether stars are written, while progress is
 * checked on its own, so a replay with a poor score can't lower anything stored. Saving the same
 * result twice changes nothing the second time.
 */
#include "play/LevelResult.h"

#include <algorithm>
#include <string>

#include "board/BoardHooks.h"
#include "engine/Log.h"

namespace bonbon {
namespace {

std::string Numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

struct Unlock {
    int passed;     // the level whose first pass unlocks it
    int lockFlag;   // "DB_SkillOpen_" number
    int presented;  // FreeDropsID of the unlock panel
};
// Boosters above lock flag 5 (the pre-level ones) are unlocked by the map, not here.
constexpr Unlock kWinUnlocks[] = {{3, 1, 1}, {5, 4, 2}, {8, 3, 3}, {11, 2, 4}, {14, 5, 5}};

}  // namespace

void SetLevelStarAndScore(engine::KeyValueStore& store, int level, int stars, int score,
                          bool& pass3Counted) {
    if (level < 1 || level > kLastLevel) {
        engine::Log("level result: level " + std::to_string(level) + " is outside 1.." +
                    std::to_string(kLastLevel) + "; nothing saved");
        return;
    }
    stars = std::clamp(stars, 0, 3);
    BoardHooks& hooks = BoardHooks::Current();
    const std::string scoreKey = Numbered("DB_LevelScore_", level);
    if (store.GetInt(scoreKey, 0) < score) {
        const std::string starKey = Numbered("DB_LevelStar_", level);
        const int oldStars = store.GetInt(starKey, 0);
        const int newStars = std::max(oldStars, stars);
        if (newStars > oldStars) {
            // The challenge and the overall total take just the gain: going from 1 star to 3 adds
            // 2.
            hooks.SetChallenge("start", newStars - oldStars);
            store.SetInt("DB_AllLevelStar",
                         store.GetInt("DB_AllLevelStar", 0) + newStars - oldStars);
        }
        store.SetInt(starKey, newStars);
        store.SetInt(scoreKey, score);
        // This looks at the stars of the present win, not the stored best.
        if (stars > 2 && !pass3Counted) {
            pass3Counted = true;
            hooks.SetChallenge("pass3", 1);
        }
    }
    if (store.GetInt("DB_iNowPassLevelID", 0) < level) {
        store.SetInt("DB_iNowPassLevelID", level);
        hooks.SetChallenge("pass", 1);
    }
}

int open_skill(engine::KeyValueStore& store, int passed) {
    for (const Unlock& unlock : kWinUnlocks) {
        if (unlock.passed != passed) continue;
        const std::string flag = Numbered("DB_SkillOpen_", unlock.lockFlag);
        // Passing level 5 clears DB_SkillOpen_4 and returns 2; a second call finds the flag at 0
        // and returns 0.
        if (store.GetInt(flag, 0) != 1) return 0;
        store.SetInt(flag, 0);
        return unlock.presented;
    }
    return 0;
}

}  // namespace bonbon
