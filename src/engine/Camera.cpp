/*
 * Maps points between world units and logical pixels; each function undoes the other, so change
 * them together.
 */
#include "engine/Camera.h"

namespace bonbon::engine {

// With the defaults, world (1, 1) lands at (440, 560).
Vec2 Camera::WorldToScreen(Vec2 world) const {
    return {kScreenWidth * 0.5f + (world.x - center.x) * pixelsPerUnit,
            kScreenHeight * 0.5f - (world.y - center.y) * pixelsPerUnit};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return {center.x + (screen.x - kScreenWidth * 0.5f) / pixelsPerUnit,
            center.y - (screen.y - kScreenHeight * 0.5f) / pixelsPerUnit};
}

}  // namespace bonbon::engine
