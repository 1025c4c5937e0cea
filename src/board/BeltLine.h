// The geometry of the conveyor belts: where each belt key sends what stands on it, the side a
// thing that wraps round re-enters from, and the building of one belt line from its first cell
// over the level's transfer layer. Plain rules over the level's cells and the GameTransfer
// table, so the belt step (DropController::useTransfer) and the level check ask the same
// question. Moving pieces, blockers and covers is the belt step's; pictures are BeltView's.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/Grid.h"
#include "core/DataTable.h"
#include "core/OrientationType.h"

namespace bonbon {

// Offsets (rows, columns) of a belt key: the next cell of the line and the side a thing wrapping
// from the last cell enters a first cell of this key from. None for a key that is no belt.
struct BeltGeometry {
    BoardCell next;
    BoardCell entry;
};
std::optional<BeltGeometry> BeltGeometryOf(std::string_view key);

// A transfer cell ("KEY#role#") is a belt cell: its GameTransfer `function` is "2".
bool IsBeltCell(const std::string& cell, const DataTable& transferTable);
// The belt cell starts a line (role "1").
bool IsBeltLineStart(const std::string& cell, const DataTable& transferTable);

// The cells of the line whose first cell is `first`, first to last (the first cell of role "2"
// ends it). Empty when the line has no end: it reaches a cell outside the board, a cell whose
// key is no belt, a cell already in the line, or runs past width x height cells.
std::vector<BoardCell> BuildBeltLine(const Grid<std::string>& transfer,
                                     const DataTable& transferTable, BoardCell first);

// Every first cell of a belt line, columns from 0 rightwards and rows upwards in a column.
std::vector<BoardCell> BeltLineStarts(const Grid<std::string>& transfer,
                                      const DataTable& transferTable);

}  // namespace bonbon
