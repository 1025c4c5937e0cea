// A player's hand on the boosters for headless runs: opens a booster as its button would, then
// presses and releases on a piece through the real input path, all on the virtual clock. Used
// by `bonbon sim --moves` and the booster tests; it owns nothing of the game.
#pragma once

#include <optional>
#include <string_view>

#include "core/LevelsType.h"

namespace bonbon {

namespace engine {
class Runtime;
}

// The in-level booster named `name` ("skill_spoon" .. "skill_cream"), or none.
std::optional<Put_SkillType> InLevelBoosterNamed(std::string_view name);

// Opens the booster and aims it at the piece at (row, col) by a press and a release on it; true
// when it fired (one was spent). A booster a refusal left open is closed, as the board's close
// button would, spending nothing. The shuffle takes the first piece it may be aimed at.
bool PlayBooster(engine::Runtime& runtime, Put_SkillType kind, int row, int col);

}  // namespace bonbon
