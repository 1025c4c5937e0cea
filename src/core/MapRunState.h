// The run-wide values of the level map that other subsystems set or read: the unlock walk still
// to come after a first win (in memory only, so a restart never walks twice), the map's two
// input locks, the free booster the booster presentation shows, the replay request the lose
// panel leaves and whether the player was already sent to rate the game. Plain data, one
// instance in DataManager (`map`); who sets each value is said next to it.
#pragma once

namespace bonbon {

struct MapRunState {
    bool OpenNewLevel = false;    // set by the first win of a level; the map walks, then clears it
    bool bLevelMoveing = false;   // the avatar is walking: level buttons ignore taps
    bool bLevelMoveing2 = false;  // the map is settling after it opened: taps ignored
    int FreeDropsID = 0;          // reward item id of the booster shown by the booster panel
    int FreeDropsCount = 0;       // how many of it the panel gives
    bool bReplay = false;         // the lose panel asked to play `iReplay` again
    int iReplay = 0;
    bool rate = false;  // the player has already been sent to rate the game
};

}  // namespace bonbon
