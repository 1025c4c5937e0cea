// The run-wide values of the board engine that other subsystems set or read: the selected level,
// the tutorial's scripted column colours, booster and panda flags, and the level controller's
// attempt flags that the board rules consult. Plain data, one instance in DataManager (`board`);
// who sets each value is said next to it. Board coordinates: GetPositionByRowCol.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/Geometry.h"

namespace bonbon {

// Size of one board cell in world units.
inline constexpr float kCandySzie = 0.76f;

// A cell centre relative to the board's parent transform: x = 0.76 x column, y = 0.76 x row
// (row 0 is the bottom row; a row of the board's height or more lies above it).
constexpr engine::Vec2 GetPositionByRowCol(int row, int col) {
    return {kCandySzie * static_cast<float>(col), kCandySzie * static_cast<float>(row)};
}

struct BoardRunState {
    int iSelectNowLv = 1;  // the level to play; set by the level map, read by the loader

    // Scripted colours that fall into column k (0..8) during the tutorial of levels 1 and 2;
    // filled by the level loader, taken one at a time by the refill.
    std::array<std::deque<std::string>, 9> tutorialLevel;

    int SkillRow = -1;  // the cell a booster is aimed at; -1 for none
    int SkillCol = -1;
    bool bRetryAdd2Skill = false;
    bool isreplay = false;       // this attempt replays a level already passed
    bool bLoseTip = false;       // the lose hint has been shown this attempt
    bool bRateUsUIOpen = false;  // the rate panel opened this attempt
    bool NowPanda = false;       // panda booster state (the boosters own it)
    bool isPanda = false;
    int iPandaCount = 0;
    bool bSkillIng = false;     // a booster effect is running; swaps wait
    bool bRemindSwitch = true;  // hints may show; the tutorial clears it while a step shows
    bool bskill_spoon = false;  // a booster is being aimed (set by the boosters): no hint

    // The level controller's attempt flags, which the board rules read: set by level play.
    bool isWinFlag = false;     // the level is won; draws use every colour
    bool isLevelStart = false;  // the attempt has started
    bool isGuideOpen = false;   // a tutorial step is open
};

}  // namespace bonbon
