// ScoreRules: the plain rules of a level's score, with no scene behind them: the point values,
// the cascade step of a move, the line score at a step, the star count and the progress toward
// the next star from the level's three thresholds, the fill of the star bar, and an addition
// that saturates instead of wrapping. CalcScore applies them to the attempt; tests call them
// with plain numbers.
#pragma once

#include <cstdint>

namespace bonbon {

namespace points {
inline constexpr int iCandyBase = 20;            // a piece cleared by a board clear or a booster
inline constexpr int iCandyCombo = 20;           // offset in KillCandyCombo
inline constexpr int iSkillKillCandy = 200;      // a piece cleared by a special's effect
inline constexpr int iCreateSkill = 500;         // a special made by a match or a booster
inline constexpr int iSurplusMoveNumber = 3000;  // a remaining move turned into a special
inline constexpr int iLineOfThree = 60;          // a plain line of three, before its step
}  // namespace points

// The highest cascade step a move reaches; passes beyond it stay there.
inline constexpr int kMaxCascadeStep = 13;

// The step after one more removal pass: the step below 13 grows by one, at 13 it stays.
int NextCascadeStep(int step);

// GetComboScore: `base` + 60 x combo - 60; a step below 2 leaves `base` as it is.
int ComboScore(int base, int combo);

// `a` + `b`, held at the int limits instead of wrapping.
int SaturatingAdd(int a, int b);

struct StarStanding {
    int stars = 0;          // 0 to 3
    double progress = 0.0;  // toward the next star (past the third: per 5000 points), not clamped
};

// The stars a score has earned against the thresholds s1 < s2 < s3 (strictly above each) and the
// progress through its band. A band of width 0 or less gives progress 0.
StarStanding StarsFor(int score, int s1, int s2, int s3);

// The fill of the star bar, 0 to 1: 0.2 at the first star, 0.65 at the second, 0.9 at the third,
// 1 at 5000 beyond it. A progress that is not a number gives 0.
double StarBarFill(const StarStanding& standing);

}  // namespace bonbon
