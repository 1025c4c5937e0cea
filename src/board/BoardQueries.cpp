/*
 * Answers questions about one cell by gathering its facts in ReadCellFacts, from the planned keys
 * while b_CandyObjArray is set and from the live pieces otherwise. The small functions below it
 * each pick their answer from that result. An early return leaves the defaults standing: no piece,
 * no colour, locked.
 */
#include "board/BoardQueries.h"

#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/TopSpawner.h"
#include "board/Walls.h"
#include "core/DataManager.h"

namespace bonbon {
namespace {

bool Planning() {
    return CandySpawner::spawn != nullptr && CandySpawner::spawn->b_CandyObjArray;
}

bool Inside(int row, int col) {
    if (CandySpawner::spawn == nullptr) return false;
    return Planning() ? CandySpawner::spawn->_CandyObjArray.Contains(row, col)
                      : CandySpawner::spawn->CandyObjArray.Contains(row, col);
}

bool Matchable(int type) {
    return type < 7 || type > 98;
}

}  // namespace

CellFacts ReadCellFacts(int row, int col) {
    CellFacts facts;
    if (!Inside(row, col)) return facts;
    const Top* top = CoverRecordAt(row, col);
    // Filled in before the cell and piece tests, so a position without a piece still reports its
    // cover's walls.
    if (top != nullptr) facts.walls = top->walls;
    const bool held = TopSpawner::spawn != nullptr && TopSpawner::spawn->CheckLock(row, col);
    if (!HasCell(row, col)) return facts;
    const GameTables& tables = DataManager::Get().tables;
    const std::string* key = nullptr;
    if (Planning()) {
        key = &CandySpawner::spawn->_CandyObjArray.At(row, col);
        if (key->empty()) return facts;
        facts.candyType = tables.dDataGameObj.Int(*key, "type");
    } else {
        const CandyObj* piece = CandySpawner::spawn->PieceAt(row, col);
        if (piece == nullptr) return facts;
        key = &piece->candy.Key;
        facts.candyType = piece->candy.CandyType;
        facts.skill = static_cast<int>(piece->candy.skillType);
        facts.colourBomb = piece->specialtype == "100";
    }
    // The key's record answers what the piece's own Removable would look up again.
    const PieceRecord& record = tables.Piece(*key);
    const bool removable = record.remove;
    facts.piece = true;
    facts.matchable = Matchable(facts.candyType);
    facts.locked = held || !record.move;
    facts.hintRemove = record.hintRemove;
    // The cover is tested before removability, so even a piece that cannot be removed reads as
    // 6666 under it. Uncovered, such a piece keeps kNoColour.
    if (HasMatchBlockingCover(row, col)) {
        facts.colour = kBlockedColour;
    } else if (removable) {
        // A planned key of the coloured kinds 47..52 lines up as its colour 1..6.
        const int type = facts.candyType;
        // A planned 47 gives colour 1 and a planned 52 gives 6, while a live piece of type 47
        // stays 47. candyType and matchable keep following the raw number.
        facts.colour = Planning() && type >= 47 && type <= 52 ? type - 46 : type;
    }
    return facts;
}

bool CheckCandyNull(int x, int y, bool isCandy) {
    const CellFacts facts = ReadCellFacts(x, y);
    return facts.piece && (!isCandy || facts.matchable);
}

int GetCandyType(int x, int y) {
    // Each call without a colour uses up a counter value: after a reset two empty cells read
    // 1000000 and 1000001, and asking again about the first gives 1000002.
    const int colour = ReadCellFacts(x, y).colour;
    return colour == CellFacts::kNoColour ? CandyCounter::CandyCoungIndex++ : colour;
}

bool isLockMove(int row, int col) {
    return ReadCellFacts(row, col).locked;
}

bool CheckOrientationMove(int row, int col, OrientationType o) {
    if (o == OrientationType::NONE) o = OrientationType::Up;
    // Only the destination's lock is tested; whether the starting piece may move is a separate
    // question for isLockMove.
    const BoardCell to = GetOrientationTypePos({row, col}, o);
    return HasWall(row, col, o) || HasWall(to.row, to.col, Opposite(o)) ||
           isLockMove(to.row, to.col);
}

}  // namespace bonbon
