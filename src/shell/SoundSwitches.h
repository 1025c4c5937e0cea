// The music and sound switches as the settings and pause panels work them: the players follow
// the saved switches when a panel opens, and a press flips one (the click is heard only when
// sound comes on, after the player is unmuted; music plays its click either way).
#pragma once

namespace bonbon {

// Switches both players to the saved switches (a switched-off player is switched off again).
void ApplySavedSwitches();
// Flips the music or the sound and returns whether it is now on.
bool FlipMusic();
bool FlipSound();

}  // namespace bonbon
