// The stalemate test and the hint: does the quiet board still have a move, and which one is
// worth showing? The idle check asks the first question on every quiet frame, the hint timer
// both. Showing blinks the piece to drag and its partner; shuffling is level play's.
#include "board/BoardHooks.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/HintBlink.h"
#include "board/MoveSearch.h"
#include "board/MoveSearchBoard.h"
#include "board/RemoveControlle.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"

namespace bonbon {
namespace {

// Nothing is tested while something else owns the board: a jumping flea or a cover being
// removed, a won level, a tutorial step or an aimed booster, the panda booster, a shuffle, a
// player move whose after-move step has not run.
bool BoardOwnedElsewhere() {
    if (TopSpawner::spawn != nullptr &&
        TopSpawner::spawn->AnyTop([](const Top& top) { return top.isJump || top.isRemove; })) {
        return true;
    }
    const BoardRunState& board = DataManager::Get().board;
    if (board.isWinFlag || !board.bRemindSwitch || board.bskill_spoon || board.isPanda) {
        return true;
    }
    if (BoardHooks::Current().isRestChange()) return true;
    // The board the player will face is the one after the last move's after-move step: a
    // shuffle dealt before it (which that step then waits for) would have its move eaten by
    // spreading jelly or shifted by a belt, and one that ends the attempt would leave that
    // step waiting for good.
    if (DropController::Controlle != nullptr && DropController::Controlle->MovePending()) {
        return true;
    }
    return CandySpawner::spawn == nullptr || CandySpawner::spawn->CandyObjArray.Height() == 0;
}

// The hint's choice once a move is known to exist, in its order of preference.
std::optional<MoveRecord> BestHint() {
    if (auto r = CheckStalemateTipReleaseSkill_Precedence()) return r;
    if (auto r = CheckStalemateTipCreateSkill_Precedence()) return r;
    if (auto r = CheckStalemate(true, false, false)) return r;  // frees a held piece
    if (auto r = CheckStalemate(false, false, true)) return r;  // next to an obstacle
    if (auto r = CheckStalemate(false, true, false)) return r;  // an objective colour
    return CheckStalemate();
}

void ShowHint(const MoveRecord& record) {
    for (const auto& [cell, direction] : record)
        CandyTip(LivePieceAt(cell.row, cell.col), direction);
}

}  // namespace

void RemoveControlle::CheckStalemateGoIEnumerator(bool bshuffle) {
    if (BoardOwnedElsewhere()) return;
    std::optional<MoveRecord> hint;
    bool noMove = false;
    {
        // The searches change nothing, so they share one read of the board; the shuffle and the
        // hint come after, once the read is let go.
        const SameBoardSearches oneRead;
        hint = CheckStalemateTipSkillToSkill_Precedence();
        if (!hint) hint = CheckSkillForCai();
        if (!hint) {
            // A record of one entry is the won level's "no move"; a record of three colour bombs
            // is a move all the same.
            const std::optional<MoveRecord> any = CheckStalemate();
            noMove = !any || any->size() == 1;
            if (!noMove && !bshuffle) hint = BestHint();
        }
    }
    if (noMove) {
        BoardHooks::Current().StartCheckStalemate(true);
        return;
    }
    if (bshuffle || !hint) return;
    ShowHint(*hint);
}

}  // namespace bonbon
