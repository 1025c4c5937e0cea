// SDL_mixer's implementation of the audio interface: clips are loaded on first use and cached by
// path, music loops. Where no device opens (no sound card, SDL_AUDIODRIVER=dummy failing) the
// caller gets a NullAudio instead, so the game never checks. The SDL_mixer library is opened
// with the device, not at the program's start. A device left silent for a few seconds on a
// screen at rest (no clip playing, the music muted) is closed, so no thread mixes silence ~20
// times a second; the next clip, or the music's volume coming back, opens it again (the music
// where it paused).
#pragma once

#include <memory>

#include "engine/Audio.h"

namespace bonbon::engine {

// An SDL_mixer device, or NullAudio (with one log line) when SDL audio cannot be opened.
std::unique_ptr<AudioDevice> OpenSdlAudio();

}  // namespace bonbon::engine
