/*
 * Holds the geometry helpers: distance, rotation and a box test.
 */
#include "engine/Geometry.h"

#include <cmath>
#include <numbers>

namespace bonbon::engine {

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Turning (1, 0) by 90 gives (0, 1), up to rounding.
Vec2 Rotate(Vec2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Edges count as inside.
bool Box::Contains(Vec2 p) const {
    return std::abs(p.x - center.x) <= size.x * 0.5f && std::abs(p.y - center.y) <= size.y * 0.5f;
}

}  // namespace bonbon::engine
