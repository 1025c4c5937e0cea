/*
 * Works out objective box centres by centring a row in the strip, with a count of 0 treated as 1
 * so the division holds.
 */
#include "play/HudLayout.h"

#include <algorithm>

namespace bonbon {

engine::Vec2 BoxScreenCentre(size_t index, size_t count) {
    constexpr size_t kPerRow = 5;
    constexpr float kLeft = 215.0f;   // right of the moves counter
    constexpr float kRight = 705.0f;  // the strip's right edge
    const size_t inRow = std::clamp<size_t>(count, 1, kPerRow);
    const size_t row = index / kPerRow;
    const size_t column = index % kPerRow;
    const float pitch = std::min(kBoxSize.x + 8.0f, (kRight - kLeft) / static_cast<float>(inRow));
    const float used = pitch * static_cast<float>(inRow);
    // Three boxes have a pitch of 100 and use 300 of 490 pixels, so their centres are 360, 460 and
    // 560.
    const float first = kLeft + (kRight - kLeft - used) / 2 + pitch / 2;
    return {first + pitch * static_cast<float>(column),
            kHudPanelCentre.y + static_cast<float>(row) * (kBoxSize.y + 8.0f)};
}

}  // namespace bonbon
