/*
 * Tells whether the edge between two cells is closed, from the wall bits kept in each cover
 * record.
 */
#include "board/Walls.h"

#include "board/LevelManager.h"
#include "board/TopSpawner.h"

namespace bonbon {
bool HasWall(int row, int col, OrientationType side) {
    if (side == OrientationType::NONE) return false;
    const Top* top = CoverRecordAt(row, col);
    // Sides count from 1 and bits from 0, so NONE has to be ruled out before this.
    const unsigned at = static_cast<unsigned>(side) - 1;  // upper, lower, left, right
    return top != nullptr && (top->walls >> at & 1u) != 0;
}

bool BoundaryClosed(int row, int col, OrientationType side) {
    const Size size = LevelManager::Get().GribVisibleSize;
    const BoardCell to = GetOrientationTypePos({row, col}, side);
    const bool inside = to.row >= 0 && to.col >= 0 && to.row < size.height && to.col < size.width;
    if (!inside) {
        // Refill pieces enter through the top edge; every other edge is closed.
        const bool topEntry = side == OrientationType::Up && to.row == size.height && to.col >= 0 &&
                              to.col < size.width;
        // With height 9, going Up from row 8 reaches row 9: open unless the cover at row 8 has an
        // upper wall.
        return !topEntry || HasWall(row, col, side);
    }
    return HasWall(row, col, side) || HasWall(to.row, to.col, Opposite(side));
}

}  // namespace bonbon
