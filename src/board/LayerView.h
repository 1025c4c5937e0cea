// The pictures of the board's layers other than pieces: a cover over its cell (a wall cover
// draws one bar per wall on the cell's edges instead), a blocker under its piece. Each picture is
// a node owned by the spawner that owns the record; the rules call these when a record appears,
// changes or goes. Nothing here changes the board, so the rules run the same drawn or not.
#pragma once

#include "board/BoardRecords.h"

namespace bonbon {

class TopSpawner;
class GribSpawner;

namespace layerview {

// Sorting layers: floor cells, blockers, pieces (0), covers.
inline constexpr int kCellLayer = -2;
inline constexpr int kBarrierLayer = -1;
inline constexpr int kCoverLayer = 5;

// The picture of a cover key ("Pictures/top/X2") and of a wall of strength `strength` on
// `side` (0 upper, 1 lower, 2 left, 3 right).
std::string CoverPicture(const std::string& key);
std::string BarrierPicture(const std::string& key);

// Shows the cover (again, after a change of its walls or key).
void ShowCover(TopSpawner& owner, Top& top);
// Removes the cover's picture, at once or shrinking to nothing over `seconds`.
void RemoveCover(TopSpawner& owner, Top& top, double seconds);
// Shows the blocker (again, after a change of key); RemoveBarrier takes its picture away.
void ShowBarrier(GribSpawner& owner, Barrier& barrier);
void RemoveBarrier(Barrier& barrier);

}  // namespace layerview
}  // namespace bonbon
