// TopObj: what a cover of the top layer does when it is hit, and how it moves. Three hits reach
// a cover: the removal of the piece in its own cell (CheckRemove), a match next to it
// (CheckByGroundRemove) and a special's sweep over its cell (RemoveTopBySuo); walls lose
// strength when a piece next to them goes (RemvoeSZ, RemvoeSZ2); fleas jump after a move and a
// big flea splits into small ones. The records live in TopSpawner's grid and the timed steps run
// on TopSpawner, so nothing outlives the board. Called by the piece's removal (CandyObj), the
// neighbour hit (RemoveControlle), the effects (SkillController) and the after-move actions.
#pragma once

#include <memory>

#include "board/BoardRecords.h"

namespace bonbon {

// Each call takes its cover by value: a reaction may clear the grid cell the caller read it
// from, and the cover must live on to the end of the call.
class TopObj {
  public:
    // Own-cell hit; true when the cover reacted.
    static bool CheckRemove(std::shared_ptr<Top> top);
    // Neighbour hit (a match next to the cell); true when the cover reacted.
    static bool CheckByGroundRemove(std::shared_ptr<Top> top);
    // Sweep hit: only the three-level chain locks react; true when the cover reacted.
    static bool RemoveTopBySuo(std::shared_ptr<Top> top);

    // Wall damage: every wall of the cell's own cover loses one level, once per settle pass.
    static void RemvoeSZ(std::shared_ptr<Top> top);
    // One level off one wall hit from the neighbour (1 upper, 2 lower, 3 left, 4 right), once
    // per side per settle pass and not when the cover's own walls were hit in this pass.
    static void RemvoeSZ2(std::shared_ptr<Top> top, int type);

    // The after-move jump of a flea ("T", "T2") onto a free neighbour.
    static void jump(std::shared_ptr<Top> top);
    // The split of a big flea into up to `num` fleas on its free neighbours (timed).
    static void AddFlea1(std::shared_ptr<Top> bigFlea, int num);

    // Seconds the cover rules take (the removal clip's event, the shrink, a flea's flight).
    static constexpr double kFleaRemoveEvent = 0.3;
    static constexpr double kShrinkSeconds = 0.2;
    static constexpr double kJumpDelay = 0.25;
    static constexpr double kJumpSeconds = 0.25;
};

// A wall strength one level weaker: "SZ4" -> "SZ3" .. "SZ1" -> "" (the wall goes); "SZ", "SZB"
// and anything else never change.
std::string WeakerWall(const std::string& strength);

}  // namespace bonbon
