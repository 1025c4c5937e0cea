/*
 * Passes the shuffle to the current BoardHooks and a lock-cover hit to TopObj; without a
 * TopSpawner the sweep does nothing.
 */
#include "board/BoosterBoardCalls.h"

#include "board/BoardHooks.h"
#include "board/TopObj.h"
#include "board/TopSpawner.h"

namespace bonbon {

bool StartBoardShuffle() {
    BoardHooks::Current().StartCheckStalemate(false);
    return true;
}

void SweepLockCover(int row, int col) {
    if (TopSpawner::spawn == nullptr) return;
    TopObj::RemoveTopBySuo(TopSpawner::spawn->TopObjArray.At(row, col));
}

}  // namespace bonbon
