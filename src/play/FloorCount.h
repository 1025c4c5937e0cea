// The floor count of floor levels: how many board cells are still to be covered with floor
// tiles "PDB". A cell counts when it exists on the visible board, its barrier layer holds no
// "PDB", and it is not taken by a launcher or collector (pieces that never leave their cell and
// so can never be tiled). A tile laid under a launcher therefore cannot push the count below 0,
// and a level is won once the count reaches 0 or less. Reads the grid and candy spawners;
// called by the level controller after every removal on a floor level.
#pragma once

namespace bonbon {

int CountFloorStillOpen();

}  // namespace bonbon
