// The board as the move searches see it: every cell's facts (ReadCellFacts) read once at the
// start of a search, so the many pattern tests of one search ask plain arrays instead of the
// spawners. A cell that has no colour gets a value of its own that nothing else on the board or
// outside it takes, as GetCandyType's fresh counter values would. Used by MoveSearch*.cpp only.
#pragma once

#include <vector>

#include "board/BoardQueries.h"
#include "core/OrientationType.h"

namespace bonbon {

class MoveSearchBoard {
  public:
    // Reads the board (the live pieces, or the plan while the first deal is planned).
    void Read();

    int Height() const { return height_; }
    int Width() const { return width_; }

    // The facts of a cell; outside the board: no piece, locked, a colour nothing shares.
    const CellFacts& At(int row, int col) const {
        if (row < 0 || col < 0 || row >= height_ || col >= width_) return outside_;
        return cells_[static_cast<size_t>(row * width_ + col)];
    }
    int Colour(int row, int col) const { return At(row, col).colour; }
    bool Locked(int row, int col) const { return At(row, col).locked; }
    int Skill(int row, int col) const { return At(row, col).skill; }
    // CheckOrientationMove on the read board.
    bool Blocked(int row, int col, OrientationType o) const;
    // One of the four neighbours holds a piece that a neighbouring match removes.
    bool NextToHintRemove(int row, int col) const;

  private:
    int height_ = 0;
    int width_ = 0;
    std::vector<CellFacts> cells_;  // [row * width + column]
    CellFacts outside_;
};

// The one board every search reads afresh (kept so a search allocates nothing once warmed up),
// or, while a SameBoardSearches lives, the read the first search of that run made.
MoveSearchBoard& ReadMoveSearchBoard();

// Marks a run of searches over a board that does not change between them (the stalemate test
// and the hint run up to eight one after the other on the same quiet board): the board is read
// once for the whole run instead of once per search. A read is a function of the board alone,
// so the searches see exactly what reading afresh would give them. Runs may nest.
class SameBoardSearches {
  public:
    SameBoardSearches();
    ~SameBoardSearches();
    SameBoardSearches(const SameBoardSearches&) = delete;
    SameBoardSearches& operator=(const SameBoardSearches&) = delete;
};

}  // namespace bonbon
