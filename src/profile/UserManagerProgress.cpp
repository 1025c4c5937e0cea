// Level progress: best score and stars per level, the highest level passed, and the booster
// locks that progress opens.
#include <algorithm>
#include <array>
#include <string>

#include "core/DataManager.h"
#include "engine/Log.h"
#include "profile/ProfileAccess.h"
#include "profile/UserManager.h"

namespace bonbon::profile {
namespace {

// Which booster the highest passed level unlocks, and where it is presented.
struct UnlockRow {
    // UnlockOf returns the first row of a kind, and open_skill and OpenSkillForMap stop at the
    // first row that fits the passed level, so kinds and levels must stay unique in the table.
    int passedLevel;
    Put_SkillType kind;
    // The number that ends the "DB_SkillOpen_" key. A stored 1 means locked.
    int lockFlag;
    bool byWinSequence;  // else by the map's sequence
};

constexpr std::array<UnlockRow, 8> kUnlocks = {{
    {3, Put_SkillType::skill_spoon, 1, true},
    {5, Put_SkillType::skill_xipai, 4, true},
    {7, Put_SkillType::play1, 9, false},
    {8, Put_SkillType::skill_brush, 3, true},
    {11, Put_SkillType::skill_dropper, 2, true},
    {13, Put_SkillType::play2, 10, false},
    {14, Put_SkillType::skill_cream, 5, true},
    {17, Put_SkillType::play3, 11, false},
}};

const UnlockRow* UnlockOf(Put_SkillType kind) {
    for (const UnlockRow& row : kUnlocks) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

// A missing key reads as 0 and so counts as open; a booster is locked only while its key holds
// exactly 1.
bool FlagLocked(int flag) {
    return DataManager::Get().GetDBKey(NumberKey("DB_SkillOpen_", flag), 0) == 1;
}

void Unlock(const UnlockRow& row) {
    DataManager::Get().SaveDBKey(NumberKey("DB_SkillOpen_", row.lockFlag), 0);
}

}  // namespace

// Records a won level. Calling it again with the same result adds nothing: the score no longer
// beats the stored one and the highest level no longer rises.
void UserManager::SetLevelStarAndScore(int level, int stars, int score) {
    if (level < 1 || level > kLevelMax) {
        engine::Log("progress: level " + std::to_string(level) + " is outside 1.." +
                    std::to_string(kLevelMax) + "; the win is not recorded");
        return;
    }
    stars = std::clamp(stars, 0, 3);
    DataManager& dm = DataManager::Get();
    ProfileRun& run = dm.profile;
    const std::string scoreKey = NumberKey("DB_LevelScore_", level);
    const std::string starKey = NumberKey("DB_LevelStar_", level);
    // Score, stars, star total, challenge progress and highest level belong to one win, so they
    // are written in one transaction.
    dm.store->Transaction([&] {
        const int old = dm.GetDBKey(scoreKey, 0);
        // A stored score of 0, or none, counts as a level not yet won. This flag is separate from
        // bOpenNewLevel below, which follows the highest level passed.
        if (old == 0) run.OpenNewLevel = true;
        if (old < score) {
            const int oldStars = std::clamp(dm.GetDBKey(starKey, 0), 0, 3);
            // Only the gain is counted. With 2 stars stored, a better score with 3 stars adds 1 to
            // both the "start" challenge and the total; one with 1 star adds nothing, and the max
            // below keeps the 2.
            if (stars > oldStars) {
                AdvanceChallenge("start", stars - oldStars);
                AddToKey("DB_AllLevelStar", stars - oldStars);
            }
            dm.SaveDBKey(starKey, std::max(stars, oldStars));
            dm.SaveDBKey(scoreKey, score);
            // The save runs at the banner and again at the end of the won-level sequence.
            if (stars > 2 && !run.bPass3Counted) {
                run.bPass3Counted = true;
                AdvanceChallenge("pass3", 1);
            }
        }
        // Takes the higher of the run's and the profile's value, so a run value that lags behind
        // cannot count an old level as newly passed. With 9 stored, replaying level 4 changes
        // nothing here.
        run.iNowPassLevelID = std::max(run.iNowPassLevelID, dm.GetDBKey("DB_iNowPassLevelID", 0));
        if (run.iNowPassLevelID < level) {
            // The last level has no next one to open, yet it is still counted and stored as
            // passed.
            if (level != kLevelMax) run.bOpenNewLevel = true;
            run.iNowPassLevelID = level;
            AdvanceChallenge("pass", 1);
            dm.SaveDBKey("DB_iNowPassLevelID", level);
        }
    });
}

int UserManager::LevelStars(int level) {
    return std::clamp(DataManager::Get().GetDBKey(NumberKey("DB_LevelStar_", level), 0), 0, 3);
}

int UserManager::LevelScore(int level) {
    return std::max(DataManager::Get().GetDBKey(NumberKey("DB_LevelScore_", level), 0), 0);
}

// Lock flags in the table start at 1, so 0 clearly means that the kind has no lock.
int UserManager::LockFlag(Put_SkillType kind) {
    const UnlockRow* row = UnlockOf(kind);
    return row != nullptr ? row->lockFlag : 0;
}

int UserManager::UnlockLevel(Put_SkillType kind) {
    const UnlockRow* row = UnlockOf(kind);
    return row != nullptr ? row->passedLevel : 0;
}

bool UserManager::IsSkillLocked(Put_SkillType kind) {
    const UnlockRow* row = UnlockOf(kind);
    return row != nullptr && FlagLocked(row->lockFlag);
}

// Loads the highest passed level into the run, then opens every booster it has already earned but
// that is still locked, without handing out a free item. With level 8 passed, the rows for 3, 5, 7
// and 8 are open afterwards.
void UserManager::initOpenSkill() {
    DataManager& dm = DataManager::Get();
    const int passed = dm.GetDBKey("DB_iNowPassLevelID", 0);
    dm.profile.iNowPassLevelID = passed;
    dm.store->Transaction([&] {
        for (const UnlockRow& row : kUnlocks) {
            if (row.passedLevel <= passed && FlagLocked(row.lockFlag)) Unlock(row);
        }
    });
}

// Opens the booster of exactly the level just reached and names its item in FreeDropsID. The lock
// is the guard against repeats: once it is cleared, a second call returns false and leaves the run
// state alone.
bool UserManager::open_skill() {
    ProfileRun& run = DataManager::Get().profile;
    for (const UnlockRow& row : kUnlocks) {
        if (row.passedLevel != run.iNowPassLevelID || !row.byWinSequence) continue;
        if (!FlagLocked(row.lockFlag)) return false;
        Unlock(row);
        run.FreeDropsID = ItemOfSkill(row.kind);
        return true;
    }
    return false;
}

// Unlike open_skill, this also takes rows not marked byWinSequence, and sets FreeDropsCount. A
// win-sequence row can open here too if its lock is still set, except the one for level 3. If
// open_skill was there first, the cleared lock makes this return false.
bool UserManager::OpenSkillForMap() {
    ProfileRun& run = DataManager::Get().profile;
    for (const UnlockRow& row : kUnlocks) {
        if (row.passedLevel != run.iNowPassLevelID || row.passedLevel == 3) continue;
        if (!FlagLocked(row.lockFlag)) return false;
        Unlock(row);
        run.FreeDropsCount = 1;
        run.FreeDropsID = ItemOfSkill(row.kind);
        return true;
    }
    return false;
}

}  // namespace bonbon::profile
