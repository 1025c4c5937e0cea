// The idle check of the matcher and the cake top-up.
#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GameLogic.h"
#include "board/RemoveControlle.h"
#include "board/RemoveControlleScan.h"
#include "board/TopSpawner.h"

namespace bonbon {

bool IsPieceBusy(const CandyObj& piece, bool wolfSkill) {
    switch (piece.candy.State) {
        case CandyState::MOVE:
        case CandyState::MOVING:
        case CandyState::REMOVING:
        case CandyState::WAIT:
        case CandyState::WAITREMOVE:
            return true;
        default:
            return piece.candy.isShake || wolfSkill;
    }
}

bool IsPieceBusy(const CandyObj& piece) {
    return IsPieceBusy(piece, false) || BoardHooks::Current().isWolfSkill();
}

void RemoveControlle::_CheckRemove() {
    if (CandySpawner::spawn == nullptr || CandySpawner::spawn->CandyObjArray.Height() == 0) return;
    GameLogic* logic = GameLogic::action;
    auto setTouch = [logic](bool touch) {
        if (logic != nullptr) logic->isTouch = touch;
    };
    // One walk both asks whether anything is busy and clears the per-pass group marks: the
    // busy question reads none of them, and the board pass reads none of what the walk writes,
    // so the pass's read of the board is taken first and serves the walk too.
    bool busy = false;
    const bool wolfSkill = BoardHooks::Current().isWolfSkill();  // nothing in the walk changes it
    auto idle = [&](CandyObj* piece) {
        piece->candy.isCheck = false;
        if (!IsPieceBusy(*piece, wolfSkill)) return false;
        setTouch(false);
        piece->NowHideTips();  // a moving board is no time for a hint
        busy = true;
        return false;
    };
    const bool pass = !isChange;
    bool asRead = pass;
    if (pass) {
        ReadBoard();
        ForEachPieceAsRead(asRead, idle);
    } else {
        ForEachPiece(idle);
    }
    lastIdleBusy = busy;
    // A flea still landing or jumping holds the input and the pass.
    if (TopSpawner::spawn != nullptr && TopSpawner::spawn->AnyCoverBusy()) {
        setTouch(false);
        wholeNext_ = true;  // the group marks were cleared with no pass to set them again
        return;
    }
    setTouch(true);
    if (pass) {
        asRead = Pass();
    } else {
        wholeNext_ = true;  // the group marks were cleared with no pass to set them again
    }
    // Something in the pass took input away: the rest waits for the next check.
    if (logic != nullptr && !logic->isTouch) {
        if (pass) KeepUnsettled();
        return;
    }
    if (!busy && !isChange) {
        CheckStalemateGoIEnumerator(true);
        asRead = false;  // a shuffle deals the pieces anew
    }
    ReleaseChains();
    // A piece let go of its protection may start a group again: the landing passes look at it.
    unprotected_.clear();
    ForEachPieceAsRead(asRead, [this](CandyObj* piece) {
        if (piece->candy.isProtect) unprotected_.push_back(piece);
        piece->candy.isProtect = false;
        return false;
    });
    if (!pass) return;
    KeepUnsettled();
    for (const CandyObj* piece : unprotected_)
        NoteChanged(piece->candy.row, piece->candy.col);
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
