// CalcScore: the attempt's score as the board feeds it. It adds points to the level's score
// (LevelManager.LevelScore, saturating) and keeps the star count earned (iStarResult) in step,
// holds the cascade step of the move under way (_iCombo) and prices a plain line by it.
// Called by level play's board hooks (effects, pop-ups, passes, swaps) and by the won-level
// sequence; the score bar reads the level's score and stars and draws them; the rules
// themselves are ScoreRules'.
#pragma once

#include <functional>

namespace bonbon {

class CalcScore {
  public:
    // The cascade step of the current move: 1 after a swap, one more per removal pass, up to 13.
    static inline int _iCombo = 1;
    // Told when the step starts again at 1 (the sound player keeps its own counters in step).
    static inline std::function<void()> OnComboReset;

    // A swap, or a special fired by the won-level sequence: the step starts again at 1.
    static void ResetCombo();
    // A board pass has ended; one that removed something raises the step.
    static void RemovalPass(bool removed);
    // The pop-up amount of a plain line of `base` points removed by the pass under way, which
    // runs at the step after the current one (the swap's own removal is the move's first pass).
    static int LineScore(int base);

    // LevelManager.AddScore: adds `n` and brings the level's star count up to date.
    static void AddScore(int n);
    static void KillOneCandy();
    static void KillCandyCombo(int iCombo);
    static void SkillKillOneCandy();
};

}  // namespace bonbon
