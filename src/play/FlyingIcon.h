// The flying icon of a credited removal (`CandyIco` with `BaseUIAnimation.GatherAnimation`): a
// small picture of the item that swells where the item was removed, then flies along a bent
// path to its objective box. The box counts only when the icon arrives, so the counting waits
// on this flight. Owned by the level controller (its tweens and node die with it); the caller
// counts the icons in the air and says what happens on arrival.
#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/SceneObject.h"

namespace bonbon {

inline constexpr double kGatherSeconds = 0.1;  // the swell before the flight

// Seconds of the flight over `distance` world units: max(distance, 4.3) / 5.2, and a fixed
// 1.0192308 s beyond 6.3 units (the longest flight).
double FlightSeconds(float distance);

// Starts an icon showing `picture` at `from` under `parent` (both in the parent's units; a null
// parent is the world) and flies it to `to`; `arrived` fires once, when it gets there, after the
// icon has gone. Nothing fires if `owner` is destroyed first.
void LaunchIcon(engine::SceneObject& owner, engine::Node* parent, const std::string& picture,
                engine::Vec2 from, engine::Vec2 to, std::function<void()> arrived);

}  // namespace bonbon
