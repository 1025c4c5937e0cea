#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "engine/Log.h"

namespace bonbon::engine {
namespace {

int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

class SdlAudio final : public AudioDevice {
  public:
    ~SdlAudio() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        for (auto& [path, chunk] : chunks_) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlaySound(const std::string& path, float volume) override {
        auto it = chunks_.find(path);
        if (it == chunks_.end()) {
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            if (!chunk) LogOnce("sound " + path, "sound " + path + ": " + Mix_GetError());
            it = chunks_.emplace(path, chunk).first;  // a failure is cached: reported once
        }
        if (!it->second) return;
        const int channel = Mix_PlayChannel(-1, it->second, 0);
        if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
    }

    void PlayMusic(const std::string& path, float volume) override {
        StopMusic();
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) {
            LogOnce("music " + path, "music " + path + ": " + Mix_GetError());
            return;
        }
        Mix_PlayMusic(music_, -1);
        SetMusicVolume(volume);
    }

    void StopMusic() override {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
    }

    // Silent music is paused, not played at volume 0: decoding a tune nobody hears would keep
    // the process busy on a screen at rest.
    void SetMusicVolume(float volume) override {
        Mix_VolumeMusic(MixVolume(volume));
        if (MixVolume(volume) == 0) {
            Mix_PauseMusic();
        } else if (Mix_PausedMusic()) {
            Mix_ResumeMusic();
        }
    }
    bool HasDevice() const override { return true; }

  private:
    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("audio: no device (") + SDL_GetError() + ")");
        return std::make_unique<NullAudio>();
    }
    Mix_Init(MIX_INIT_OGG);
    // The game's clips are 22050 Hz: mixing at their rate needs no resampling and half the work
    // of 44100 Hz (music plays all the time, so this is most of the idle CPU).
    if (Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log(std::string("audio: no device (") + Mix_GetError() + ")");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudio>();
    }
    Mix_AllocateChannels(16);
    return std::make_unique<SdlAudio>();
}

}  // namespace bonbon::engine
