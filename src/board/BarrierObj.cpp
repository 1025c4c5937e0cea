/*
 * Carries out a hit on a blocker: its catalogue row decides whether the hit counts, which sound
 * plays and what comes next. The record then either takes its next key in place or leaves the
 * board, and the view is updated to match.
 */
#include "board/BarrierObj.h"

#include "board/BoardHooks.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/IceCreamObj.h"
#include "board/LayerView.h"
#include "board/RemoveControlle.h"
#include "board/SkillEffectView.h"
#include "core/DataManager.h"
#include "engine/Log.h"

namespace bonbon {

void BarrierObj::CheckRemove(int row, int col) {
    GribSpawner* grid = GribSpawner::spawn;
    if (grid == nullptr) return;
    const std::shared_ptr<Barrier> barrier = grid->BarrierArray.At(row, col);
    if (barrier == nullptr) return;
    const DataTable& blockers = DataManager::Get().tables.dDataGameBarrier;
    if (!blockers.Flag(barrier->Key, "iseffect")) return;
    const std::string sound = blockers.Text(barrier->Key, "sound");
    if (!sound.empty()) BoardHooks::Current().PlaySound(sound, 300);
    if (!barrier->isFly) {
        GameLogic::removeObj(ObjType::BARRIER, nullptr, 0, barrier->Key, row, col);
        // The last layer of a cookie is counted once, however often it is hit before it goes.
        if (barrier->Key == "CO1") barrier->isFly = true;
    }
    effects::Blast(row, col, 1.0f);
    RemoveControlle::NoteLayersChanged();
    const std::string next = blockers.Text(barrier->Key, "nextlevel");
    // A next key that has its own row keeps the record on the board; an empty one, or one without
    // a row, falls through to removal.
    if (!next.empty() && blockers.Has(next)) {
        barrier->Key = next;
        // The new layer has not been reported yet, so its first hit must count again.
        barrier->isFly = false;
        layerview::ShowBarrier(*grid, *barrier);
        return;
    }
    if (!next.empty()) {
        engine::Log("blocker '" + engine::QuoteInput(barrier->Key) + "' at row " +
                    std::to_string(row) + " column " + std::to_string(col) + ": nextlevel '" +
                    engine::QuoteInput(next) + "' has no GameBarrier row; removed");
    }
    layerview::RemoveBarrier(*barrier);
    grid->BarrierArray.Set(row, col, nullptr);
    // Asked after the cell is emptied, so the check finds the blocker gone.
    IceCreamObj::checkRemove(*grid, row, col);
}

}  // namespace bonbon
