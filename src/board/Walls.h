// Walls between cells: a wall cover (a GameTop key containing "SZ") declares walls on any of the
// four edges of its cell through the four-character third field of its top cell ("1" = wall;
// upper, lower, left, right). A boundary is closed when either cell declares a wall on it, and
// the board edge counts as closed, except the top edge of a column, through which refill pieces
// enter. Read by the swap input (a blocked drag bumps) and by gravity (V and H of the falls and
// slides); what breaks a wall belongs to the cover rules.
#pragma once

#include "core/OrientationType.h"

namespace bonbon {

// The cover at (row, col) declares a wall on its `side` edge (Up: towards row + 1).
bool HasWall(int row, int col, OrientationType side);
// The boundary from (row, col) towards `side` is closed.
bool BoundaryClosed(int row, int col, OrientationType side);
// Gravity's shorthands: V between (r, c) and (r + 1, c); H between (r, c) and (r, c + 1).
inline bool VClosed(int r, int c) {
    return BoundaryClosed(r, c, OrientationType::Up);
}
inline bool HClosed(int r, int c) {
    return BoundaryClosed(r, c, OrientationType::Right);
}

}  // namespace bonbon
