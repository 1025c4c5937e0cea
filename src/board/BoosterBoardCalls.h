// The two calls the boosters make into board rules that other parts own: the shuffle with its
// banner (level play's stalemate routine, which with no moves left starts the out-of-moves
// check instead) and the hit a sweep gives a chain's lock cover. Each is one narrow function so
// the booster's own checks, spending and timing do not depend on how those rules are built.
#pragma once

namespace bonbon {

// Starts the shuffle booster's shuffle; false when this board has no shuffle routine, and
// then nothing was started (the booster spends nothing).
bool StartBoardShuffle();
// A sweep over a chain segment's cell hits the lock cover ("bgdj1".."bgdj3") there, if any.
void SweepLockCover(int row, int col);

}  // namespace bonbon
