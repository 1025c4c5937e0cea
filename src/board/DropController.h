// DropController: gravity and refill of the game scene. One pass (DropAndSpawn, every 0.05 s of
// game time from the frame loop, and after boosters, shuffles and tutorial steps) lets pieces
// fall straight down, pulls pieces through paired doors, slides pieces diagonally past blocked
// columns, runs chutes and creates new pieces above the top row; every landing pulls further
// pieces and re-runs the matcher (the piece's landing, CandyObjAnim). After an accepted swap it
// watches for the board to settle and runs the after-move step once. Registers in `Controlle`.
//
// Cells are reassigned the moment a movement starts, so later walks in the same step see the
// piece in its new cell in state MOVE. The board edge is closed: no walk, slide or chute leaves
// it. The obstacle actions and belt steps of the after-move step belong to the layer rules; the
// matcher, the pieces' movements and level play (through BoardHooks) are called, not owned.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/GribSpawner.h"
#include "core/OrientationType.h"
#include "engine/SceneObject.h"

namespace bonbon {

class CandyObj;

class DropController : public engine::SceneObject {
  public:
    static inline DropController* Controlle = nullptr;

    DropController();
    ~DropController() override;

    // One gravity pass with its guards; arms the move-settle watcher after an accepted swap and
    // starts the after-move step once the board is strictly still.
    void DropAndSpawn();
    // The four sub-passes: vertical fall, new pieces, doors, diagonal fill.
    void Drop(int type);
    // Vertical fall in one column (skipped while a piece of it is being removed).
    void fallExistingByCol(int col, int type);
    // Vertical fall in all columns, then new pieces entering column `col` from above.
    void AddNewCandyByCol(int col, int type);
    // Pulls a resting piece from the entrance "I" paired with the exit "O" at (row, col).
    void Door(int row, int col);
    // Finds blocked columns and starts diagonal filling below them.
    void DropFunctionMerge2();
    // Diagonal filling of column `col` below the blocking row `row`.
    void DropFunctionMerge(int row, int col);
    // Slides the piece from (row + 1, col - 1) (L) or (row + 1, col + 1) (R) into (row, col).
    bool moveDownL(int row, int col);
    bool moveDownR(int row, int col);
    // The upper-left (upper-right) neighbour will be able to feed (row, col) diagonally.
    bool ismovel(int row, int col);
    bool ismover(int row, int col);
    // The content of the cell may fall out of it now.
    bool isCanMove(int row, int col) const;
    // The cell lets pieces pass downward (ground, piece kind and cover), whatever their states.
    bool isCanSupplement(int row, int col) const;
    // The cell holds a piece or will be fed straight from above.
    bool checkcanSupplement(int row, int col) const;
    // The position is a hole (no cell, or outside the board). Every walk asks it: inline.
    bool isNullGrid(int row, int col) const {
        return GribSpawner::spawn == nullptr || GribSpawner::spawn->CheckSubNull(col, row);
    }
    // The whole board is still; with `isCheckMove` also no piece in MOVE or bouncing.
    bool isCanMove(bool isCheckMove) const;
    // The chute pass: every source feeds its chain.
    void checkHui();
    // Follows the chute chain from the source at (row, col) and fills its empty cells.
    void checkHui(int row, int col);
    // The belt step of the after-move step: every belt line shifts what stands on it one cell
    // forward (BeltStep.cpp).
    void useTransfer();
    // Shifts the belt line whose first cell is (row, col); nothing when that cell holds no
    // piece, and a line without end is skipped (logged once).
    void Transfer(int row, int col);

    // A player move has not finished: its settle watch or its after-move step (jelly, fleas,
    // launchers, belts) is still to run and may change the board.
    bool MovePending() const;

    bool isUserTransfer = false;   // a player move has fully settled: the after-move step is due
    bool nowUserTransfer = false;  // the after-move step is requested or running
    bool isDropEnd = false;        // set at the end of every pass
    bool isMove = false;           // result of the last still-board check

  private:
    engine::Routine IEcheckUserMove();
    engine::Routine UserMoveAction();
    engine::RoutineId settleWatch_ = 0;  // IEcheckUserMove of the last accepted swap
    bool SideSlide(int row, int col, int side);
    bool SideFeeds(int row, int col, int side);
    // What a pass needs to know of a column: a piece of it is being removed (the scan stops
    // there); it has an empty cell that is not a hole.
    struct ColumnLook {
        bool removing = false;
        bool gap = false;
    };
    ColumnLook ReadColumn(int col) const;
    // Vertical fall in one column, whether or not a piece of it is being removed.
    void FallInCol(int col, int type);
    // New pieces entering column `col` from above, with no fall pass first.
    void SpawnIntoCol(int col, int type);
    void FillChute(const std::vector<std::pair<int, int>>& chain);
    // The diagonal pass; with `movesAtLook` (crossMoves_ when Drop looked at the columns), it
    // trusts that look while no piece has left a column since.
    void DiagonalFill(std::optional<unsigned> movesAtLook);

    // Cells a belt step carried a blocker away from: the multi-cell pieces there are checked
    // once the step is done.
    std::vector<BoardCell> beltVacated_;
    std::vector<ColumnLook> columns_;  // Drop's look at each column, kept to reuse its storage
    // Per column, the write stamps of the piece, cell and cover grids when the diagonal pass's
    // walk of it last slid nothing in: a walk is a pure read of its column until it blocks, so
    // while no stamp moved it would block nowhere again and do nothing. A piece's key change
    // counts as a write of its column (whether it falls is the key's).
    struct ColumnStamps {
        uint64_t pieces = 0;
        uint64_t cells = 0;
        uint64_t covers = 0;
        bool operator==(const ColumnStamps&) const = default;
    };
    ColumnStamps StampsOf(int col) const;
    // Whether a cover stands anywhere in the column, looked at again only after a write of the
    // cover grid's column: the diagonal walks of a column without covers skip the cover and wall
    // tests of every cell.
    bool HasCover(int col);
    struct CoverLook {
        bool known = false;
        uint64_t stamp = 0;
        bool covered = false;
    };
    std::vector<CoverLook> coverLooks_;
    std::vector<ColumnStamps> walkIdle_;
    unsigned crossMoves_ = 0;  // door pulls and diagonal slides so far
};

}  // namespace bonbon
