#include "board/BoosterBoardCalls.h"

#include "engine/Log.h"

namespace bonbon {

bool StartBoardShuffle() {
    // Not connected yet: the stalemate shuffle is being built on its own; until then the
    // booster refuses and nothing is spent.
    engine::Log("shuffle booster: this board has no shuffle routine yet; nothing spent");
    return false;
}

void SweepLockCover(int row, int col) {
    // Lock covers have no hit rule yet; a sweep leaves them as they are.
    (void)row, (void)col;
}

}  // namespace bonbon
