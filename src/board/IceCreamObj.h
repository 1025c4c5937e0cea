// IceCreamObj: the multi-cell pieces of the ice layer. A piece of 1 to 12 cells lies under
// blockers; every cell of its footprint in GribSpawner's IceArray refers to the same record. It
// is collected (reported once to the removal log, taken off the board) as soon as no cell of its
// footprint carries a blocker. Built by the grid spawner; checked by a blocker that left one of
// its cells (BarrierObj when a blocker goes, the belt step when a belt carried one away). It
// never moves. Its picture is BeltView's.
#pragma once

#include <string>

namespace bonbon {

class GribSpawner;

class IceCreamObj {
  public:
    // Builds the piece `key` anchored at (row, col) (its footprint's top-left cell), stores it
    // in every IceArray cell of the footprint (cells past the board are clipped, with a line)
    // and shows it.
    static void InitIceCream(GribSpawner& grid, int row, int col, const std::string& key);
    // A blocker left (row, col): the piece over it is collected when its footprint is now free
    // of blockers. Nothing without a piece there.
    static void checkRemove(GribSpawner& grid, int row, int col);
};

}  // namespace bonbon
