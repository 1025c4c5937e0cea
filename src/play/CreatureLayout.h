// Where the creatures of a level stand on the 720 x 1280 portrait screen. Creature and boss levels
// get a band under the HUD strip: the figure at its left, the boss's hit-point bar beside it; the
// game screen lowers the board by the band's height on those levels. Animals to rescue are small
// and stand in the title bar's right corner, so a common level keeps its board where it was.
// Plain constants of logical pixels (y down, origin top left), read by the figures, the boss
// display and the game screen.
#pragma once

#include "core/LevelsType.h"
#include "engine/Geometry.h"

namespace bonbon {

inline constexpr int kCreatureLayer = 40;  // the game HUD's sorting layer: they stand in it
inline constexpr float kCreatureBandHeight = 150.0f;  // under the HUD strip (which ends at 364)
inline constexpr engine::Vec2 kCreatureCentre{100.0f, 440.0f};
inline constexpr float kCreatureSize = 150.0f;
// The boss's hit-point bar, right of the figure.
inline constexpr engine::Vec2 kWolfBarCentre{440.0f, 452.0f};
inline constexpr engine::Vec2 kWolfBarSize{470.0f, 44.0f};
// The panel right of the figure: the boss's frame, or the creature's meadow.
inline constexpr engine::Vec2 kCreaturePanelCentre{430.0f, 440.0f};
inline constexpr engine::Vec2 kCreaturePanelSize{540.0f, 130.0f};
// The animals, right to left from the title bar's right corner.
inline constexpr engine::Vec2 kAnimalFirstCentre{655.0f, 78.0f};
inline constexpr float kAnimalSize = 84.0f;
inline constexpr float kAnimalPitch = 90.0f;
inline constexpr int kAnimalsShown = 2;  // clear of the longest title

// The board's top is lowered by this much on a level of `kind` (the creature band, or nothing).
inline constexpr float CreatureBandFor(LevelsType kind) {
    return kind == LevelsType::TIGER || kind == LevelsType::WOLF ? kCreatureBandHeight : 0.0f;
}

}  // namespace bonbon
