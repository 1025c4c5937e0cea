// The world camera: orthographic, portrait, mapping world units (y up) to logical pixels of the
// 720 x 1280 layout (y down) and back. By default 1 world unit = 80 pixels, so a 9-wide board of
// 0.76-unit cells (6.84 units, 547 px) fills the width with a margin. Who places the board sets
// `center` (the world point shown at the screen centre). Knows nothing of windows or drawing.
#pragma once

#include "engine/Geometry.h"

namespace bonbon::engine {

class Camera {
  public:
    Vec2 center{0.0f, 0.0f};      // world point at the middle of the screen
    float pixelsPerUnit = 80.0f;  // logical pixels per world unit

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // World units spanned by the screen (the orthographic size is half the height).
    Vec2 ViewSize() const { return {kScreenWidth / pixelsPerUnit, kScreenHeight / pixelsPerUnit}; }
};

}  // namespace bonbon::engine
