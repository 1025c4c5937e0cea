// GribSpawner: the grid spawner of the game scene. Builds and owns the board's cells (with the
// chequerboard floor pictures), the conveyor, blocker and multi-cell piece records, and the frame
// around the playing area. Registers in `spawn` while it lives. Called by the board construction
// (GribInit, CornerInit) and queried by every board rule (CheckSubNull, the grids). What covers,
// blockers, belts and multi-cell pieces do is left to the rules of those layers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BoardRecords.h"
#include "board/Grid.h"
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
    bool CheckSubNull(int x, int y) const;
    // A blocker created during play.
    void NewBarrier(int row, int col, const std::string& barrierkey);

    // The cells of a multi-cell piece's footprint from its anchor, anchor first, as
    // (rows down, columns right) counts.
    static std::pair<int, int> GetPosList(int shape, int direction);

    Grid<std::shared_ptr<Cell>> CellObjArray;
    Grid<std::shared_ptr<Belt>> BeltArray;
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
