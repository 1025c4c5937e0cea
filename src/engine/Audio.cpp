/*
 * Keeps the game running without sound: both play calls ignore their arguments and log under one
 * shared key.
 */
#include "engine/Audio.h"

#include "engine/Log.h"

namespace bonbon::engine {

void NullAudio::PlaySound(const std::string&, float) {
    LogOnce("audio: no device", "audio: no device");
}

void NullAudio::PlayMusic(const std::string&, float) {
    LogOnce("audio: no device", "audio: no device");
}

}  // namespace bonbon::engine
