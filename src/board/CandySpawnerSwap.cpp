// The swap side of the candy spawner: picking the piece under the finger, the neighbour test,
// the exchange of two pieces' cells, the line test of a piece in another cell, the validation
// that accepts or refuses a swap, and the routine that hands an accepted swap to the matcher
// once both movements have ended.
#include <cmath>

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/RemoveControlle.h"
#include "board/RemoveControlleLines.h"
#include "core/BoardRunState.h"
#include "core/DataManager.h"
#include "engine/Runtime.h"

namespace bonbon {
namespace {

// Piece types above this are not plain colours, and a colour bomb may not be swapped with them.
constexpr int kLastPlainColour = 6;

// Such a piece cannot make a line with its own kind alone; CheckCanRemvoe wants at least one other
// piece in the lists.
bool NeverLines(const CandyObj& piece) {
    return piece.specialtype == "100";
}

bool IsRemoving(const CandyObj& piece) {
    const CandyState state = piece.candy.State;
    return state == CandyState::REMOVE || state == CandyState::REMOVING ||
           state == CandyState::REMOVEEND;
}

}  // namespace

CandyObj* CandySpawner::CandyTouchChecker(engine::Vec2 mouseposition) const {
    const engine::Runtime& runtime = engine::Runtime::Current();
    engine::Node* node = runtime.WorldPointTestAtScreen(mouseposition);
    if (node == nullptr) return nullptr;
    // Yields nullptr when the touched node belongs to something other than a candy, or its owner
    // is gone.
    return dynamic_cast<CandyObj*>(node->TouchOwner().Get());
}

bool CandySpawner::DistanceChecker(const CandyObj* obj1, const CandyObj* obj2) {
    if (obj1 == nullptr || obj2 == nullptr) return false;
    const float dr = static_cast<float>(obj1->candy.row - obj2->candy.row);
    const float dc = static_cast<float>(obj1->candy.col - obj2->candy.col);
    // Neighbours in a row or column give exactly 1, a diagonal pair about 1.41 and fails. The same
    // cell gives 0 and passes, so this does not tell a piece from itself.
    return std::sqrt(dr * dr + dc * dc) <= 1.0f;
}

void CandySpawner::SwapCandyPosition(CandyObj* jewel1, CandyObj* jewel2) {
    std::swap(jewel1->candy.row, jewel2->candy.row);
    std::swap(jewel1->candy.col, jewel2->candy.col);
    // The coordinates are exchanged first, because these writes use them as the new cells.
    CandyObjArray.Set(jewel1->candy.row, jewel1->candy.col, jewel1->GetHandle<CandyObj>());
    CandyObjArray.Set(jewel2->candy.row, jewel2->candy.col, jewel2->GetHandle<CandyObj>());
}

bool CandySpawner::CheckCanRemvoe(const CandyObj* obj1, const CandyObj* obj2) {
    const int row = obj2->candy.row;
    const int col = obj2->candy.col;
    const int colour = obj1->candy.CandyType;
    const CandyList vertical = GetCollumn(*obj1, row, col, colour);
    const CandyList horizontal = GetRow(*obj1, row, col, colour);
    // One direction must supply two pieces by itself: one above and one beside do not add up to a
    // line.
    if (vertical.size() < 2 && horizontal.size() < 2) return false;
    if (NeverLines(*obj1)) {
        auto allNever = [](const CandyList& list) {
            for (const CandyObj* piece : list) {
                if (!NeverLines(*piece)) return false;
            }
            return true;
        };
        // Both lists are examined together, so a single ordinary piece in either of them lets the
        // swap through.
        if (allNever(vertical) && allNever(horizontal)) return false;
    }
    return true;
}

// The order of the tests decides the outcome: the panda's free swap, then the refused bomb pairs,
// then special combinations, then ordinary lines, and last the refusal. Both pieces must be
// non-null, and they still stand in their old cells while the tests run.
bool CandySpawner::RuleChecker(CandyObj* obj1, CandyObj* obj2) {
    ClearisQingpingList();
    obj1->candy.isSelect = true;
    obj2->candy.isSelect = false;
    auto listAt = [](CandyObj* piece, const CandyObj& there) {
        const int row = there.candy.row;
        const int col = there.candy.col;
        const int colour = piece->candy.CandyType;
        return ListPlus(GetCollumn(*piece, row, col, colour), GetRow(*piece, row, col, colour),
                        piece);
    };
    // Both counts are taken before the cells are exchanged, each piece being examined in the
    // other's place, and are kept for CandyProcess.
    const size_t list1 = listAt(obj1, *obj2).size();
    const size_t list2 = listAt(obj2, *obj1).size();
    isSwitch = false;
    // Read before SwapCandyPosition, after which the row and column of each piece name the other
    // place.
    const engine::Vec2 place1 = GetPositionByRowCol(obj1->candy.row, obj1->candy.col);
    const engine::Vec2 place2 = GetPositionByRowCol(obj2->candy.row, obj2->candy.col);

    BoardRunState& board = DataManager::Get().board;
    if (board.isPanda && board.iPandaCount == 1) {
        // The panda's free swap: any two neighbours, nothing counted, nothing matched.
        obj1->MoveTo(place2);
        obj2->MoveTo(place1);
        SwapCandyPosition(obj1, obj2);
        // The pieces have really changed places here although the result is false, so a caller
        // cannot read false as "nothing moved".
        return false;
    }
    if (board.iPandaCount == 2) board.iPandaCount = 0;

    const bool bomb1 = obj1->candy.skillType == SkillType::C_SKILL;
    const bool bomb2 = obj2->candy.skillType == SkillType::C_SKILL;
    // A bomb and a piece of type 44, a jelly, swing back. Two bombs pass on to SkillSwitch.
    if ((bomb1 && obj2->candy.CandyType > kLastPlainColour && !bomb2) ||
        (bomb2 && obj1->candy.CandyType > kLastPlainColour && !bomb1)) {
        obj1->SetBackAnimation(*obj2);
        obj2->SetBackAnimation(*obj1);
        return false;
    }
    // Asked before the line test, so a pair that could do both is combined.
    if (SkillSwitch(obj1, obj2)) return true;

    if (CheckCanRemvoe(obj1, obj2) || CheckCanRemvoe(obj2, obj1)) {
        // Raised before the movements start: while it is set, a piece landing elsewhere does not
        // start a board match. CandyProcess lowers it again.
        if (RemoveControlle::Controlle != nullptr) RemoveControlle::Controlle->isChange = true;
        obj1->MoveTo(place2);
        obj2->MoveTo(place1);
        SwapCandyPosition(obj1, obj2);
        // Handles are passed instead of pointers, because either piece may be gone when the wait
        // ends.
        StartRoutine(
            CandyProcess(list1, list2, obj1->GetHandle<CandyObj>(), obj2->GetHandle<CandyObj>()));
        isSwitch = true;
        return true;
    }
    BoardHooks::Current().PlaySound("switch_sound_2", 0);
    // The cells were not exchanged, so each piece can read the other's place as its turning point
    // and its own as the way back.
    obj1->SetBackAnimation(*obj2);
    obj2->SetBackAnimation(*obj1);
    return false;
}

engine::Routine CandySpawner::CandyProcess(size_t list1, size_t list2,
                                           engine::Handle<CandyObj> obj1,
                                           engine::Handle<CandyObj> obj2) {
    co_await engine::WaitSeconds{CandyObjAnim::GetOneTime()};
    RemoveControlle* matcher = RemoveControlle::Controlle;
    // A swapped piece may have been taken by an effect meanwhile: the other one is still
    // examined, and the matcher is always released, or every later board pass would stop.
    auto present = [](const engine::Handle<CandyObj>& handle) {
        CandyObj* piece = handle.Get();
        return piece != nullptr && !IsRemoving(*piece) ? piece : nullptr;
    };
    if (matcher != nullptr) {
        bool removed = false;
        // A count of 0 or 1 from before the swap means this piece had no partners in its new cell,
        // so it is not handed to the matcher.
        if (CandyObj* piece = present(obj1); piece != nullptr && list1 > 1) {
            matcher->CheckObj(piece);
            removed = true;
        }
        // Looked up again: the first pass may already have taken it.
        if (CandyObj* piece = present(obj2); piece != nullptr && list2 > 1) {
            matcher->CheckObj(piece);
            // Records that a piece was handed over, not what CheckObj did with it.
            removed = true;
        }
        // The swap's own removal is the move's first pass of the cascade.
        BoardHooks::Current().playRemove(removed);
        // Lowered after both passes, so that landings cannot start a board match between them.
        matcher->isChange = false;
        matcher->isJelly = true;
    }
}

bool CandySpawner::AnyUsingQP() const {
    for (int row = 0; row < CandyObjArray.Height(); ++row) {
        for (int col = 0; col < CandyObjArray.Width(); ++col) {
            const CandyObj* piece = PieceAt(row, col);
            if (piece != nullptr && piece->isUseQP) return true;
        }
    }
    return false;
}

void CandySpawner::ClearisQingpingList() {
    for (int row = 0; row < CandyObjArray.Height(); ++row) {
        for (int col = 0; col < CandyObjArray.Width(); ++col) {
            // Empty cells are passed over; only the flag on each piece is reset.
            if (CandyObj* piece = PieceAt(row, col)) piece->isQingpingList = false;
        }
    }
}

bool CandySpawner::CheckSkillHV(const CandyObj* obj) {
    return CheckSkillType(obj, SkillType::H_SKILL) || CheckSkillType(obj, SkillType::V_SKILL);
}

bool CandySpawner::CheckSkillType(const CandyObj* obj, SkillType kind) {
    // A null piece has no kind, so CheckSkillHV can pass its argument on without a test of its
    // own.
    return obj != nullptr && obj->candy.skillType == kind;
}

}  // namespace bonbon
