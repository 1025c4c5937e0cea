// Reads and checks a level document (JSON text) into a LevelData, all or nothing: the caller
// commits the result only when the whole document is sound. Checks: every required member with
// its type; 1 <= width, height <= 64; each of the six layers has exactly `height` rows of `width`
// strings; imove >= 1; levelTpye 1 to 4; outside boss levels at least one target, each an item
// key with a count of at least 1; a non-empty gemSpawnChance of plain colours "A" to "F"; every
// cell has the fields the game reads, each key (never empty) a row of its layer's catalogue
// table or the layer's none marker, obj field 1 "@" or an integer, and every belt line reaches
// its last cell (BeltLine). Quoted input is cut and escaped (engine::QuoteInput). An error names
// the member, row and column, then the problem ("board.obj row 3 has 8 cells,
// visibleSize.width is 9"); rows and columns are counted from 0 as the file lists them (row 0
// is the file's first row, the top of the board).
//
// Called by LevelManager (the game) and through it by `bonbon sim`; the profile, the level
// number and the resource choice are LevelManager's.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "board/LevelData.h"
#include "core/GameTables.h"

namespace bonbon {

struct LevelDocumentError {
    std::string message;  // "<member, row, column>: <problem>"
};

std::variant<LevelData, LevelDocumentError> ReadLevelDocument(std::string_view text,
                                                              const GameTables& tables);

// Field `index` of a cell string ("@#@#0#@#" has fields "@", "@", "0", "@"), "" past the end.
std::string CellField(std::string_view cell, size_t index);

}  // namespace bonbon
