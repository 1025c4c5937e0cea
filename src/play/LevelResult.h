// LevelResult: what a won attempt writes to the profile (UserManager.SetLevelStarAndScore) and
// the booster a first pass of a level unlocks (PassLevel.open_skill). A narrow call of level
// play's own into the profile store until the progress API carries it; the won-level sequence
// calls it at the banner and again at its end. Challenge counters go out through the board's
// hooks (the rewards' concern).
#pragma once

#include "engine/KeyValueStore.h"

namespace bonbon {

inline constexpr int kLastLevel = 663;

// Records a won level: a score above the stored best replaces it and the stars stored with it
// (never fewer than those stored); the highest level passed moves up. A level outside
// 1..663 is ignored with one log line; stars are clamped to 0..3. `pass3Counted` latches the
// "pass3" challenge step so that the two saves of one attempt count it once.
void SetLevelStarAndScore(engine::KeyValueStore& store, int level, int stars, int score,
                          bool& pass3Counted);

// The booster unlocked by having passed level `passed` (spoon 3, shuffle 5, brush 8, dropper 11,
// cream 14): when its lock flag still holds 1 it is cleared and the number the unlock panel
// presents it by is returned; otherwise 0.
int open_skill(engine::KeyValueStore& store, int passed);

}  // namespace bonbon
