// The board as text rows, top row first, one token per cell separated by one space: "#" no cell,
// "." a cell without an item, else the item's key, with "/" and the SkillType name for a special
// piece ("A/H_SKILL"). `bonbon sim` prints these rows and tests write and read boards with the
// same tokens. Reads the spawners; changes nothing.
#pragma once

#include <string>
#include <vector>

#include "board/Grid.h"

namespace bonbon {

std::vector<std::string> PieceLayerRows();
std::vector<std::string> TopLayerRows();
std::vector<std::string> BarrierLayerRows();

// Splits rows written top first into tokens indexed [row, column] with row 0 at the bottom.
// Rows of unequal length keep what they have; missing tokens read as "".
Grid<std::string> ParseBoardRows(const std::vector<std::string>& rows);

}  // namespace bonbon
