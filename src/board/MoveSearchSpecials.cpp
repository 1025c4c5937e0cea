// The search for a move that makes a special: a line of five (colour bomb), a T, an L, a
// vertical four, a horizontal four, tried in that order of preference. Each shape names the
// cells that must hold the dragged piece's colour once it has moved one cell.
#include <array>
#include <span>

#include "board/MoveSearch.h"
#include "board/MoveSearchBoard.h"

namespace bonbon {
namespace {

using O = OrientationType;

struct Offset {
    int dr;
    int dc;
};

struct Shape {
    O direction;
    std::array<Offset, 4> cells;
    int cellCount;
};

// The line of five only with the dragged piece in its middle; no square shape is searched.
const std::array<Shape, 4> kColourBomb = {{
    {O::Left, {{{-2, -1}, {-1, -1}, {1, -1}, {2, -1}}}, 4},
    {O::Right, {{{-2, 1}, {-1, 1}, {1, 1}, {2, 1}}}, 4},
    {O::Down, {{{-1, -2}, {-1, -1}, {-1, 1}, {-1, 2}}}, 4},
    {O::Up, {{{1, -2}, {1, -1}, {1, 1}, {1, 2}}}, 4},
}};
const std::array<Shape, 4> kT = {{
    {O::Up, {{{1, -1}, {1, 1}, {2, 0}, {3, 0}}}, 4},
    {O::Down, {{{-1, -1}, {-1, 1}, {-2, 0}, {-3, 0}}}, 4},
    {O::Right, {{{1, 1}, {-1, 1}, {0, 2}, {0, 3}}}, 4},
    {O::Left, {{{-1, -1}, {1, -1}, {0, -2}, {0, -3}}}, 4},
}};
const std::array<Shape, 8> kL = {{
    {O::Left, {{{1, -1}, {2, -1}, {0, -2}, {0, -3}}}, 4},
    {O::Up, {{{2, 0}, {3, 0}, {1, -1}, {1, -2}}}, 4},
    {O::Right, {{{1, 1}, {2, 1}, {0, 2}, {0, 3}}}, 4},
    {O::Up, {{{2, 0}, {3, 0}, {1, 1}, {1, 2}}}, 4},
    {O::Down, {{{-2, 0}, {-3, 0}, {-1, 1}, {-1, 2}}}, 4},
    {O::Right, {{{0, 2}, {0, 3}, {-1, 1}, {-2, 1}}}, 4},
    {O::Down, {{{-1, -1}, {-1, -2}, {-2, 0}, {-3, 0}}}, 4},
    {O::Left, {{{0, -2}, {0, -3}, {-1, -1}, {-2, -1}}}, 4},
}};
const std::array<Shape, 4> kVerticalFour = {{
    {O::Right, {{{1, 1}, {-1, 1}, {-2, 1}}}, 3},
    {O::Left, {{{-1, -1}, {1, -1}, {2, -1}}}, 3},
    {O::Right, {{{-1, 1}, {1, 1}, {2, 1}}}, 3},
    {O::Left, {{{1, -1}, {-1, -1}, {-2, -1}}}, 3},
}};
const std::array<Shape, 4> kHorizontalFour = {{
    {O::Up, {{{1, -1}, {1, 1}, {1, 2}}}, 3},
    {O::Down, {{{-1, -2}, {-1, -1}, {-1, 1}}}, 3},
    {O::Down, {{{-1, -1}, {-1, 1}, {-1, 2}}}, 3},
    {O::Up, {{{1, -2}, {1, -1}, {1, 1}}}, 3},
}};

// The first (r, c) in scan order that is a movable piece completing one of `shapes`.
std::optional<MoveRecord> FirstShape(const MoveSearchBoard& board, std::span<const Shape> shapes) {
    for (int c = 0; c < board.Width(); ++c) {
        for (int r = 0; r < board.Height(); ++r) {
            const CellFacts& facts = board.At(r, c);
            if (!facts.piece || facts.locked) continue;
            for (const Shape& shape : shapes) {
                bool all = true;
                for (int i = 0; i < shape.cellCount && all; ++i) {
                    const Offset& o = shape.cells[static_cast<size_t>(i)];
                    all = board.Colour(r + o.dr, c + o.dc) == facts.colour;
                }
                if (!all || board.Blocked(r, c, shape.direction)) continue;
                MoveRecord record;
                for (int i = 0; i < shape.cellCount; ++i) {
                    const Offset& o = shape.cells[static_cast<size_t>(i)];
                    record.push_back({{r + o.dr, c + o.dc}, O::NONE});
                }
                record.push_back({{r, c}, shape.direction});
                return record;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<MoveRecord> CheckStalemateTipCreateSkill_Precedence() {
    const MoveSearchBoard& board = ReadMoveSearchBoard();
    for (std::span<const Shape> shapes :
         {std::span<const Shape>(kColourBomb), std::span<const Shape>(kT),
          std::span<const Shape>(kL), std::span<const Shape>(kVerticalFour),
          std::span<const Shape>(kHorizontalFour)}) {
        if (auto found = FirstShape(board, shapes)) return found;
    }
    return std::nullopt;
}

}  // namespace bonbon
