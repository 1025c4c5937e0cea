// The audio interface the game plays sounds through: one-shot clips and one looping music track,
// by file path, with volumes in [0, 1]. The SDL_mixer device lives in sdl/SdlAudio.h; NullAudio
// is the silent stand-in for headless runs and machines without a sound device. Which clip plays
// when, and the player's sound settings, belong to the game's sound controllers.
#pragma once

#include <string>

namespace bonbon::engine {

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Plays the clip at `path` once (clips are loaded on first use and kept).
    virtual void PlaySound(const std::string& path, float volume) = 0;
    // Starts the music file at `path`, looping, replacing the current music.
    virtual void PlayMusic(const std::string& path, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // Whether sound really comes out (false for NullAudio).
    virtual bool HasDevice() const = 0;
    // Told by the window loop, with its wall clock in seconds, while the screen is at rest: a
    // device that has played nothing audible for a while may let the sound hardware go (and its
    // mixing thread with it) until the next sound or audible music asks for it again.
    virtual void ReleaseIfSilent(double /*wallSeconds*/) {}
};

// Plays nothing; logs "audio: no device" once per process on first use.
class NullAudio final : public AudioDevice {
  public:
    void PlaySound(const std::string& path, float volume) override;
    void PlayMusic(const std::string& path, float volume) override;
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    bool HasDevice() const override { return false; }
};

}  // namespace bonbon::engine
