// The piece's moves along a conveyor belt: one cell forward, or back in at the line's first cell
// after wrapping round from its last. The piece keeps its colour and special; the belt step
// decides which piece goes where.
#include "board/CandyObj.h"
#include "core/BoardRunState.h"

namespace bonbon {
namespace {

constexpr int kBeltFall = 6;  // the fall kind of a belt step: linear, 0.4968 s per world unit

}  // namespace

void CandyObj::DropTo2(int x, int y) {
    candy.State = CandyState::MOVE;
    candy.PlayMoveEndAnim = false;  // a belt delivers without the landing bounce
    TakeCell(x, y);
    anim_->IEDrop(GetPositionByRowCol(x, y), kBeltFall, [this] { DropEnd(); });
}

void CandyObj::DropTo3(int x, int y, BoardCell entry) {
    anim_->Place(GetPositionByRowCol(x + entry.row, y + entry.col));
    DropTo2(x, y);
}

}  // namespace bonbon
