/*
 * Copies the board's cell facts into one flat array and answers wall, lock and neighbour questions
 * from that copy. ReadMoveSearchBoard hands out a single static board, refreshed on each call
 * unless a SameBoardSearches run has already read it, so a later call can overwrite what an
 * earlier caller still holds.
 */
#include "board/MoveSearchBoard.h"

#include "board/CandySpawner.h"

namespace bonbon {
namespace {

// The side's number less one is its bit, so side 3 tests bit 2.
bool HasWallBit(const CellFacts& facts, OrientationType side) {
    return (facts.walls >> (static_cast<unsigned>(side) - 1) & 1u) != 0;
}

}  // namespace

void MoveSearchBoard::Read() {
    height_ = width_ = 0;
    if (CandySpawner::spawn != nullptr) {
        const CandySpawner& spawner = *CandySpawner::spawn;
        height_ = spawner.b_CandyObjArray ? spawner._CandyObjArray.Height()
                                          : spawner.CandyObjArray.Height();
        width_ = spawner.b_CandyObjArray ? spawner._CandyObjArray.Width()
                                         : spawner.CandyObjArray.Width();
    }
    // Fresh colours count upward from kFirstFresh, so the value just below it can never equal one
    // of them.
    outside_.colour = CandyCounter::kFirstFresh - 1;
    cells_.resize(static_cast<size_t>(height_ * width_));
    int fresh = CandyCounter::kFirstFresh;
    for (int row = 0; row < height_; ++row) {
        for (int col = 0; col < width_; ++col) {
            CellFacts& facts = cells_[static_cast<size_t>(row * width_ + col)];
            facts = ReadCellFacts(row, col);
            if (facts.colour == CellFacts::kNoColour) facts.colour = fresh++;
        }
    }
}

namespace {

int sameBoardRuns = 0;     // SameBoardSearches alive
bool sameBoardRead = false;  // the outermost of them has its read

}  // namespace

MoveSearchBoard& ReadMoveSearchBoard() {
    static MoveSearchBoard board;
    if (sameBoardRuns > 0 && sameBoardRead) return board;
    board.Read();
    // Stays false outside a run, which makes the next call read again.
    sameBoardRead = sameBoardRuns > 0;
    return board;
}

SameBoardSearches::SameBoardSearches() {
    ++sameBoardRuns;
}

SameBoardSearches::~SameBoardSearches() {
    if (--sameBoardRuns == 0) sameBoardRead = false;
}

bool MoveSearchBoard::Blocked(int row, int col, OrientationType o) const {
    if (o == OrientationType::NONE) o = OrientationType::Up;
    const BoardCell to = GetOrientationTypePos({row, col}, o);
    // A wall can be recorded on either of the two cells, so both facing sides are tested; a move
    // off the board fails on the lock of the outside cell.
    return HasWallBit(At(row, col), o) || HasWallBit(At(to.row, to.col), Opposite(o)) ||
           Locked(to.row, to.col);
}

bool MoveSearchBoard::NextToHintRemove(int row, int col) const {
    return At(row + 1, col).hintRemove || At(row - 1, col).hintRemove ||
           At(row, col - 1).hintRemove || At(row, col + 1).hintRemove;
}

}  // namespace bonbon
