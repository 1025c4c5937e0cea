/*
 * Points reach the level's score through AddScore, which recounts the stars from the three mastery
 * scores after every addition.
 */
#include "play/CalcScore.h"

#include "board/LevelManager.h"
#include "play/ScoreRules.h"

namespace bonbon {

void CalcScore::ResetCombo() {
    _iCombo = 1;
    if (OnComboReset) OnComboReset();
}

void CalcScore::RemovalPass(bool removed) {
    if (removed) _iCombo = NextCascadeStep(_iCombo);
}

int CalcScore::LineScore(int base) {
    // Prices with the next step without storing it.
    return ComboScore(base, NextCascadeStep(_iCombo));
}

void CalcScore::AddScore(int n) {
    LevelManager& level = LevelManager::Get();
    level.LevelScore = SaturatingAdd(level.LevelScore, n);
    level.iStarResult = StarsFor(level.LevelScore, level.levelMasteryScore1,
                                 level.levelMasteryScore2, level.levelMasteryScore3)
                            .stars;
}

void CalcScore::KillOneCandy() {
    AddScore(points::iCandyBase);
}

void CalcScore::KillCandyCombo(int iCombo) {
    // Exchanges the combo base for the plain one: an iCombo equal to points::iCandyCombo adds
    // exactly points::iCandyBase.
    AddScore(iCombo - points::iCandyCombo + points::iCandyBase);
}

void CalcScore::SkillKillOneCandy() {
    AddScore(points::iSkillKillCandy);
}

}  // namespace bonbon
