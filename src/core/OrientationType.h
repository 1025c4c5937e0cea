// A drag direction on the board (row 0 is the bottom row, so Up is towards row + 1) and the
// ordered move record the move searches return. Shared by the searches, the hints, the swap
// input and `bonbon sim`.
#pragma once

#include <utility>
#include <vector>

namespace bonbon {

enum class OrientationType { NONE = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

// A board cell as (row, column).
struct BoardCell {
    int row = 0;
    int col = 0;
    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// Cells in insertion order with their direction: the piece to drag carries the drag's
// direction, the pieces it lines up with carry NONE.
using MoveRecord = std::vector<std::pair<BoardCell, OrientationType>>;

// The cell a drag from `from` in direction `o` lands on; NONE gives (100, 100).
constexpr BoardCell GetOrientationTypePos(BoardCell from, OrientationType o) {
    switch (o) {
        case OrientationType::Up:
            return {from.row + 1, from.col};
        case OrientationType::Down:
            return {from.row - 1, from.col};
        case OrientationType::Left:
            return {from.row, from.col - 1};
        case OrientationType::Right:
            return {from.row, from.col + 1};
        case OrientationType::NONE:
            break;
    }
    return {100, 100};
}

// The direction back; NONE stays NONE.
constexpr OrientationType Opposite(OrientationType o) {
    switch (o) {
        case OrientationType::Up:
            return OrientationType::Down;
        case OrientationType::Down:
            return OrientationType::Up;
        case OrientationType::Left:
            return OrientationType::Right;
        case OrientationType::Right:
            return OrientationType::Left;
        case OrientationType::NONE:
            break;
    }
    return OrientationType::NONE;
}

}  // namespace bonbon
