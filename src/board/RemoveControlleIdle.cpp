// The idle check of the matcher and the cake top-up.
#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GameLogic.h"
#include "board/RemoveControlle.h"
#include "board/RemoveControlleScan.h"

namespace bonbon {

bool IsPieceBusy(const CandyObj& piece) {
    switch (piece.candy.State) {
        case CandyState::MOVE:
        case CandyState::MOVING:
        case CandyState::REMOVING:
        case CandyState::WAIT:
        case CandyState::WAITREMOVE:
            return true;
        default:
            return piece.candy.isShake || BoardHooks::Current().isWolfSkill();
    }
}

void RemoveControlle::_CheckRemove() {
    if (CandySpawner::spawn == nullptr || CandySpawner::spawn->CandyObjArray.Height() == 0) return;
    GameLogic* logic = GameLogic::action;
    auto setTouch = [logic](bool touch) {
        if (logic != nullptr) logic->isTouch = touch;
    };
    // One walk both asks whether anything is busy and clears the per-pass group marks: the
    // busy question reads none of them.
    bool busy = false;
    ForEachPiece([&](CandyObj* piece) {
        piece->candy.isCheck = false;
        if (!IsPieceBusy(*piece)) return;
        setTouch(false);
        busy = true;
    });
    // Covers that are still landing or jumping hold the board once their rules exist.
    lastIdleBusy = busy;
    setTouch(true);
    if (!isChange) Check();
    // Something in the pass took input away: the rest waits for the next check.
    if (logic != nullptr && !logic->isTouch) return;
    if (!busy && !isChange) CheckStalemateGoIEnumerator(true);
    ForEachPiece([](CandyObj* piece) { piece->candy.isProtect = false; });
}

void RemoveControlle::CheckStalemateGoIEnumerator(bool bflag) {
    (void)bflag;  // the stalemate search and shuffle come with the shuffle rules
}

void RemoveControlle::checkAddDangao() {
    After(0.1, [] {
        if (CandySpawner::spawn == nullptr || RemoveControlle::Controlle == nullptr) return;
        int onBoard = 0;
        RemoveControlle::Controlle->ForEachPiece([&](CandyObj* piece) {
            if (piece->candy.Key == "DG" && piece->candy.State == CandyState::NONE) ++onBoard;
        });
        const int owed = BoardHooks::Current().RemainingTarget("DG");
        if (onBoard >= 2) {
            CandySpawner::spawn->addDangao = 0;
        } else if (onBoard == 0 && owed >= 1) {
            CandySpawner::spawn->addDangao = 1;
        }
    });
}

}  // namespace bonbon
