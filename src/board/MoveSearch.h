// The plain possible-move search: the first swap, in board scan order (columns left to right,
// rows bottom to top), that lines up three equal colours. Reads the board through BoardQueries,
// so it works on the planned first deal as on live pieces. Called by the first deal; the hint,
// stalemate and shuffle searches with their preferences are built on the same cell questions.
#pragma once

#include <optional>

#include "core/OrientationType.h"

namespace bonbon {

// {A -> NONE, B -> NONE, mover -> direction} for the first move found, or nothing. With isLock
// one of the two lined-up pieces must be held by a cover. While the level is won the answer is
// the single entry (0, 0) -> NONE, which callers read as no move.
std::optional<MoveRecord> CheckStalemate(bool isLock = false);

}  // namespace bonbon
