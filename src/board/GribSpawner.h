// GribSpawner: the grid spawner of the game scene. Builds and owns the board's cells (with the
// chequerboard floor pictures), the conveyor, blocker and multi-cell piece records, and the frame
// around the playing area. Registers in `spawn` while it lives. Called by the board construction
// (GribInit, CornerInit) and queried by every board rule (CheckSubNull, the grids). What covers,
// blockers, belts and multi-cell pieces do is left to the rules of those layers.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardRecords.h"
#include "board/Grid.h"
#include "core/OrientationType.h"
#include "engine/SceneObject.h"

namespace bonbon {

class GribSpawner : public engine::SceneObject {
  public:
    static inline GribSpawner* spawn = nullptr;

    // `boardRoot` is the parent of the pictures (may be null: roots of the world).
    explicit GribSpawner(engine::Node* boardRoot = nullptr);
    ~GribSpawner() override;

    // Builds cells, conveyors, blockers and multi-cell pieces from the loaded level.
    void GribInit();
    // Builds the frame pieces around every cell.
    void CornerInit();
    // True when column x, row y is outside the board or has no cell (column first).
    bool CheckSubNull(int x, int y) const { return CellObjArray.At(y, x) == nullptr; }
    // The floor at (row, col) lets pieces leave it downward (GameSub "ismovedown" of the level's
    // sub key, holes included; no outside the board).
    bool FloorLetsGo(int row, int col) const { return FloorLetsGoArray.At(row, col) != 0; }
    // A blocker created during play (and at construction), with its picture.
    void NewBarrier(int row, int col, const std::string& barrierkey);
    engine::Node* BoardRoot() const { return boardRoot_; }

    // The cells of a multi-cell piece's footprint from its anchor, anchor first, as
    // (rows down, columns right) counts.
    static std::pair<int, int> GetPosList(int shape, int direction);

    Grid<std::shared_ptr<Cell>> CellObjArray;
    // Read once by GribInit, since gravity asks it for every cell it walks.
    Grid<char> FloorLetsGoArray;
    Grid<std::shared_ptr<Belt>> BeltArray;
    // The (row, col) of every belt with role "1" (a chute's source), columns first, then rows:
    // the chute pass visits them on every gravity beat. Built with BeltArray by GribInit.
    std::vector<std::pair<int, int>> SourceBeltCells;
    // The first cell of every belt line (BeltLineStarts), in the order the belt step shifts
    // them; empty on a level without belts. Built with BeltArray by GribInit.
    std::vector<BoardCell> BeltLineStartCells;
    Grid<std::shared_ptr<Barrier>> BarrierArray;
    Grid<std::shared_ptr<IceCream>> IceArray;  // every covered cell refers to the same piece
    std::vector<FramePiece> frame;

  private:
    void AddFramePiece(int row, int col, CornerType kind, CornerDirectionType side,
                       CornerABType half);

    engine::Node* boardRoot_ = nullptr;
};

// The picture resource of a frame piece ("Pictures/frame/LineB2").
std::string FramePictureName(const FramePiece& piece);

}  // namespace bonbon
