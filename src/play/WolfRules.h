// WolfRules: the boss's numbers, as plain functions a test calls with plain data: its hit points
// at start and as its objective boxes are worn down, what its hit-point bar shows and how the bar
// drains, when it strikes back and which candies its strike turns. The boss controller
// (PassLevelBoss.cpp) and the boss display (WolfUI) apply them; nothing here draws or waits.
#pragma once

#include <string>
#include <vector>

#include "core/OrientationType.h"
#include "engine/Random.h"
#include "play/Bubble.h"

namespace bonbon {

// The boss's hit points at start: the file's value, at least 1 (a boss with none could never be
// fought).
float WolfHpAll(int fileHp);

// The hit points left while the boss's objectives are worn down: `hpAll` times the share still
// open, the sum of max(value, 0) over the sum of the boxes' targets (0 when nothing was asked).
float WolfHpFromBoxes(const std::vector<Bubble>& boxes, float hpAll);

// The bar's fill for `hp` of `hpAll`, within [0, 1].
float WolfFill(float hp, float hpAll);

// The bar's next fill while draining from `shown` towards `target`: 0.01 lower, never below the
// target (a fill already at or below it stays).
float WolfDrainStep(float shown, float target);

// The percentage shown for a fill: its whole hundredths, where 0 shows as "1%" (the boss is
// beaten only when the bar has drained to empty, which shows "0%").
std::string WolfBloodText(float fill);

// The boss strikes after the `moves`-th settled move when `wolfbout` > 0 and `moves` is a whole
// multiple of it.
bool WolfAttackDue(int moves, int wolfbout);

// Up to `n` cells drawn without repetition from `candidates` (in their order of drawing).
std::vector<BoardCell> PickWolfCells(std::vector<BoardCell> candidates, int n,
                                     engine::Random& random);

}  // namespace bonbon
