// GameWiring: every call one subsystem makes out to another that is answered outside it, connected
// in one place when a run starts (as a physics world takes its callbacks when it is created): the
// board's sounds go on to the sound player, the sound player learns whether the level is won,
// the music player whether the level is a boss level, the game screen starts the level's
// tutorial when its intro closes, the loader takes the attempt's life through the profile, and
// every counted event reaches the daily challenges' one counter (with their start-up step).
// Called by GameApp::Boot and `bonbon sim` before anything plays. The hooks of subsystems still
// to come (the score's cascade step, the praise banner, the map's rewards and window flag) stay
// unset, and their callers skip them.
#pragma once

namespace bonbon {

// Installs the run's hooks; calling it again (a new boot) installs the same ones again.
void WireGame();

}  // namespace bonbon
