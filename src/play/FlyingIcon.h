// The flying icon of a credited removal (`CandyIco` with `BaseUIAnimation.GatherAnimation`): a
// small picture of the item that swells where the item was removed, then flies along a bent
// path to its objective box. The box counts only when the icon arrives, so the counting waits
// on this flight. The icon flies on the screen (over the board and the HUD alike); it is owned
// by the level controller (its tween and node die with it), which counts the icons in the air
// and says what happens on arrival.
#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/SceneObject.h"

namespace bonbon {

inline constexpr double kGatherSeconds = 0.1;  // the swell before the flight

// Seconds of the flight over `distance` world units: max(distance, 4.3) / 5.2, and a fixed
// 1.0192308 s beyond 6.3 units.
double FlightSeconds(float distance);

// One flight, in logical pixels of the screen.
struct IconFlight {
    engine::Vec2 from;     // where the item was
    engine::Vec2 to;       // the box
    float bend = 40.0f;    // how far the path bows out to the box's side
    float size = 48.0f;    // the icon's picture
    double seconds = 1.0;  // the flight after the swell
};

// Starts an icon showing `picture` and flies it; `arrived` fires once, when it gets there, after
// the icon has gone. Nothing fires if `owner` is destroyed first.
void LaunchIcon(engine::SceneObject& owner, const std::string& picture, const IconFlight& flight,
                std::function<void()> arrived);

}  // namespace bonbon
