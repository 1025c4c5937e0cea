// The hint's look: the piece to drag and the piece it swaps with blink three times and then
// show their hint mark. Called by the hint (RemoveControlle::CheckStalemateGoIEnumerator); the
// blinking is presentation only and changes nothing the board rules read.
#pragma once

#include "core/OrientationType.h"

namespace bonbon {

class CandyObj;

inline constexpr double kHintFadeSeconds = 0.2;  // each of the six fades
inline constexpr int kHintBlinks = 3;
inline constexpr float kHintMarkSeconds = 1.2f;  // the mark after the blinks

// Blinks `candy` and the piece at its drag's destination; nothing for NONE (a piece that only
// lines up) or without a piece.
void CandyTip(CandyObj* candy, OrientationType orientation);

}  // namespace bonbon
