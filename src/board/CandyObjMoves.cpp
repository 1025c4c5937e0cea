// The piece's own movements: the swap and its two refusals (swap-and-return, wall bump), and the
// falls with their landing. Board entries are reassigned when a fall starts, so gravity's later
// walks in the same step already see the piece in its new cell.
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/RemoveControlle.h"
#include "board/TopSpawner.h"
#include "core/BoardRunState.h"

namespace bonbon {
void CandyObj::MoveTo(engine::Vec2 NewPos) {
    if (engine::Node* node = node_.Get()) node->SetTouchEnabled(false);
    candy.State = CandyState::MOVE;
    anim_->Swap(NewPos, [this] { MoveEnd(); });
}

void CandyObj::MoveEnd() {
    if (engine::Node* node = node_.Get()) node->SetTouchEnabled(true);
    if (candy.State != CandyState::REMOVING) candy.State = CandyState::NONE;
}

void CandyObj::SetBackAnimation(const CandyObj& other) {
    if (candy.State == CandyState::MOVE) return;
    candy.State = CandyState::MOVE;
    anim_->SwapAndReturn(GetPositionByRowCol(other.candy.row, other.candy.col),
                         GetPositionByRowCol(candy.row, candy.col), [this] { SwithOutEnd(); });
}

void CandyObj::SetBackAnimation2(int type) {
    if (candy.State == CandyState::MOVE) return;
    candy.State = CandyState::MOVE;
    anim_->Bump(GetPositionByRowCol(candy.row, candy.col), static_cast<OrientationType>(type),
                [this] { SwithOutEnd(); });
}

void CandyObj::SwithOutEnd() {
    candy.State = CandyState::NONE;
}

void CandyObj::DropTo(int x, int y, int type, int type2) {
    (void)type2;
    if (!candy.binclinedDrop) candy.iDropCount = candy.iDropCount % 3 + 1;
    candy.State = CandyState::MOVE;
    TakeCell(x, y);
    if (CoverAt(x, y) == "O") anim_->Place(GetPositionByRowCol(x + 1, y));
    if (engine::Node* node = node_.Get()) node->SetVisible(true);
    anim_->IEDrop(GetPositionByRowCol(x, y), type, [this] { DropEnd(); });
}

void CandyObj::DropTo5(int x, int y, std::vector<engine::Vec2> waypoints) {
    candy.State = CandyState::MOVE;
    candy.PlayMoveEndAnim = false;  // a chute delivers without the landing bounce
    TakeCell(x, y);
    anim_->FollowPath(std::move(waypoints), GetPositionByRowCol(x, y), [this] { DropEnd(); });
}

void CandyObj::TakeCell(int x, int y) {
    if (CandySpawner::spawn != nullptr) {
        auto& grid = CandySpawner::spawn->CandyObjArray;
        if (grid.At(candy.row, candy.col).Get() == this) grid.Set(candy.row, candy.col, {});
        grid.Set(x, y, GetHandle<CandyObj>());
    }
    candy.row = x;
    candy.col = y;
}

void CandyObj::DropEnd() {
    // Every arrival changes what the matcher may find here, landing bounce or not.
    RemoveControlle::NoteChangedAt(candy.row, candy.col);
    if (candy.iDropCount > 3) candy.iDropCount = 3;
    candy.binclinedDrop = false;
    PlaySound("candy_fall4", 500);
    if (engine::Node* node = node_.Get()) node->SetTouchEnabled(true);
    candy.isShake = false;
    const std::string& cover = CoverAt(candy.row, candy.col);
    if (cover == "I" || cover == "O") candy.PlayMoveEndAnim = false;
    if (!candy.PlayMoveEndAnim) {
        candy.State = CandyState::NONE;
    } else {
        candy.isShake = true;
        PlayMoveEnd();
    }
    candy.PlayMoveEndAnim = true;
}

void CandyObj::DropEndAnimChangeState(bool ismovestate) {
    if (ismovestate) candy.State = CandyState::NONE;
    candy.isShake = false;
}

void CandyObj::PlayMoveEnd() {
    // The landing: the piece is at rest at once, pulls what can follow it, and when nothing
    // pulled it further it bounces and the whole board is matched again (cascades).
    candy.State = CandyState::MOVING;
    DropEndAnimChangeState(true);
    if (DropController* drop = DropController::Controlle) {
        drop->fallExistingByCol(candy.col, 3);
        drop->DropFunctionMerge2();
    }
    if (candy.State != CandyState::NONE) return;
    anim_->Bounce();
    RemoveControlle* matcher = RemoveControlle::Controlle;
    if (matcher != nullptr && !matcher->isChange) matcher->CheckLanded();
}

}  // namespace bonbon
