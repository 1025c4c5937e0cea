// The board construction sequence of a level start, after the level has been loaded: cells and
// layers, covers, the first deal (up to 1001 attempts), the frame. Called by the game screen's
// start-up routine (which waits for the end of the frame after loading, resets the scene's
// bookkeeping, creates the effect layer, places the board for tall screens and sets the game
// logic's ready flag) and by `bonbon sim`.
#pragma once

namespace bonbon::engine {
class Node;
}

namespace bonbon {

// Spawns the board controllers (grid, top and candy spawners, special effects) on the current
// runtime, their pictures under `boardRoot` (may be null).
void SpawnBoardControllers(engine::Node* boardRoot);

// Builds the board of the loaded level. False when every deal attempt failed: then "deal failed
// lv<N>" is logged, no piece exists and the level must not start.
bool BuildBoard();

}  // namespace bonbon
