// BarrierObj: what a blocker of the barrier layer does when the piece above it goes (cookies
// crumble a layer at a time, sand goes, floor tiles stay as their catalogue row says). The
// records live in GribSpawner's BarrierArray. Called by the own-cell hit of a removed piece.
#pragma once

namespace bonbon {

class BarrierObj {
  public:
    // The blocker at (row, col) is hit: reported to the removal log, then it takes its
    // `nextlevel` key or goes. Nothing for an empty cell or a blocker whose `iseffect` is off.
    static void CheckRemove(int row, int col);
};

}  // namespace bonbon
