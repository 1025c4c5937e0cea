// LevelManager: the loaded level and the per-attempt counters kept with it. LoadLevelData picks
// the level file of the selected level (with its "_1" variant), reads and checks the whole
// document first, and only then commits: the per-attempt reset, the daily load counter, the
// profile keys of the variant choice, the tutorial colours and the life taken (delPower). A bad
// file commits nothing and reports one line "level file error lv<N>: <where>: <problem>".
//
// One instance for the run (Get). Called by the game screen's start-up, the pre-level panel, the
// editor and `bonbon sim`; the board controllers read the committed fields. Objective counting,
// scoring and lives belong to level play and the profile.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "board/LevelData.h"
#include "engine/Clock.h"

namespace bonbon {

class LevelManager : public LevelData {
  public:
    // Inline: every board rule asks for the level's size inside its walks.
    static LevelManager& Get() {
        if (!instance_) Reset();
        return *instance_;
    }
    // A fresh instance (tests, `bonbon sim`).
    static void Reset();

    // Loads the selected level (DataManager board.iSelectNowLv): from its resource, or from
    // `swwwstr` when `bwww` is set. True when the level is loaded; on false nothing changed and
    // LastError() holds the problem (without the "level file error" prefix).
    bool LoadLevelData(bool bwww = false, std::string_view swwwstr = {});
    const std::string& LastError() const { return lastError_; }

    // Fills the tutorial column lists from "Level1"/"Level1_1" ("1", "1_1") or
    // "Level2"/"Level2_1" ("2", "2_1"); other text leaves them empty.
    void duquLevel(std::string_view strLevel);

    // Takes lives from the player as the attempt's stake, reached only by a successful load. The
    // rule is the profile's, which the game's wiring installs in OnDelPower (the board cannot
    // reach the profile); without one nothing is taken (board tests, the editor).
    void delPower(int count);
    static inline std::function<void(int count)> OnDelPower;

    // The clock that gives the day of the daily load counter (the device's by default).
    void SetClock(const engine::Clock* clock) { clock_ = clock; }
    // That clock (the debug lines of the attempt stamp their time with it).
    const engine::Clock& GetClock() const;

    // Development switch: levels from loose files under the data folder, "Data/level/lv<N>.txt".
    static inline bool isLocalDataLeve = false;

    // --- filled by a load (besides the LevelData fields) --------------------------------------
    int iAllTarget = 0;
    bool isSingleRoom = false;
    std::vector<LevelObject> gemSpawnChanceAll;  // "A" to "F", weight 1 each
    int iLevelIndex = 0;
    bool isNetLoadOver = false;
    int iNowMove = 0;    // moves left; counts down during play
    int ilevelMove = 0;  // the move budget again

    // --- per-attempt values reset by every load, kept by level play ---------------------------
    int LevelScore = 0;
    int iStarResult = 0;
    bool isPlayTipWinUI = false;
    bool bBuySetup = true;
    int bBuySetupOne = 0;
    int videoSetup = 0;
    bool bPowerFlag = true;
    bool bPower = true;
    bool bLose = true;
    int ifiveadd = 0;
    int addnum = 0;
    int AllTargetNum = 0;
    int RemoveTargetNum = 0;
    int LoseTargetNum1 = 0;
    int LoseTargetNum2 = 0;
    int LoseTargetNum3 = 0;
    int LoseTargetNum4 = 0;

    // The cell-string accessors: one field of a layer cell, as text.
    static std::string GetObjKeyByID(std::string_view cell);          // obj field 0
    static std::string GetObjCreateSkillByID(std::string_view cell);  // obj field 1
    static std::string GetObjPicByID(std::string_view cell);          // obj field 2
    static std::string GetObjCreateCandy(std::string_view cell);      // obj field 3
    static std::string GetSubKeyByID(std::string_view cell);          // sub field 0
    static std::string GetTopKeyByID(std::string_view cell);          // top field 0
    static std::string GetTopIndexByID(std::string_view cell);        // top field 1
    static std::string GetTopTransferByID(std::string_view cell);     // top field 2
    static std::string GetIceKeyByID(std::string_view cell);          // ice field 0
    static std::string GetIceTpyeByID(std::string_view cell);         // ice field 1

  private:
    using TutorialLists = std::array<std::deque<std::string>, 9>;
    static TutorialLists ReadTutorialColumns(std::string_view strLevel);
    void ResetAttempt();

    static std::unique_ptr<LevelManager> instance_;

    std::string lastError_;
    const engine::Clock* clock_ = nullptr;
};

inline std::unique_ptr<LevelManager> LevelManager::instance_;

}  // namespace bonbon
