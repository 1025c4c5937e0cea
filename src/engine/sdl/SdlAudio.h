// SDL_mixer's implementation of the audio interface: the device is opened once, clips are
// loaded on first use and cached by path, music loops. Where no device opens (no sound card,
// SDL_AUDIODRIVER=dummy failing) the caller gets a NullAudio instead, so the game never checks.
// The SDL_mixer library is opened with the device, not at the program's start.
#pragma once

#include <memory>

#include "engine/Audio.h"

namespace bonbon::engine {

// An SDL_mixer device, or NullAudio (with one log line) when SDL audio cannot be opened.
std::unique_ptr<AudioDevice> OpenSdlAudio();

}  // namespace bonbon::engine
