// Where the in-game HUD sits on the 720 x 1280 portrait screen: the moves counter and the row of
// objective boxes across the top. The HUD draws there and the flying icons aim there, so both
// take the places from here. Plain functions of logical pixels (y down, origin top left).
#pragma once

#include <cstddef>

#include "engine/Geometry.h"

namespace bonbon {

// The strip sits under the scene's title bar (150 px) and above the board.
inline constexpr engine::Vec2 kHudPanelCentre{360.0f, 262.0f};
inline constexpr engine::Vec2 kHudPanelSize{700.0f, 196.0f};
inline constexpr engine::Vec2 kMovesCentre{110.0f, 262.0f};  // the moves counter, left
inline constexpr engine::Vec2 kMovesSize{170.0f, 170.0f};
inline constexpr engine::Vec2 kBoxSize{92.0f, 114.0f};  // one objective box

// The centre of objective box `index` of `count` on screen: the boxes share the strip right of
// the moves counter, spread evenly; a sixth box or more wraps under the first row.
engine::Vec2 BoxScreenCentre(size_t index, size_t count);

}  // namespace bonbon
