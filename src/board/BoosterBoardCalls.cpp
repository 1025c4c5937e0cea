#include "board/BoosterBoardCalls.h"

#include "board/BoardHooks.h"

namespace bonbon {

bool StartBoardShuffle() {
    BoardHooks::Current().StartCheckStalemate(false);
    return true;
}

void SweepLockCover(int row, int col) {
    // Lock covers have no hit rule yet; a sweep leaves them as they are.
    (void)row, (void)col;
}

}  // namespace bonbon
