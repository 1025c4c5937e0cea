// The run-wide values of the level map that other subsystems set or read: the map's two input
// locks, the replay request the lose panel leaves and whether the player was already sent to
// rate the game. (The first win that asks for the unlock walk and the booster the map presents
// are the progress's, in ProfileRun.) Plain data, one instance in DataManager (`map`); who sets
// each value is said next to it.
#pragma once

namespace bonbon {

struct MapRunState {
    bool bLevelMoveing = false;   // the avatar is walking: level buttons ignore taps
    bool bLevelMoveing2 = false;  // the map is settling after it opened: taps ignored
    bool bReplay = false;         // the lose panel asked to play `iReplay` again
    int iReplay = 0;
    bool rate = false;  // the player has already been sent to rate the game
};

}  // namespace bonbon
