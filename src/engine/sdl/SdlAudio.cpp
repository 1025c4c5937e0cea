#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <optional>

#include "engine/Log.h"

namespace bonbon::engine {
namespace {

int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

// The game's clips are 22050 Hz: mixing at their rate needs no resampling and half the work of
// 44100 Hz (music plays all the time, so this is most of the idle CPU).
bool OpenMixer() {
    if (Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    Mix_AllocateChannels(16);
    return true;
}

struct MixerSpec {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    bool operator==(const MixerSpec&) const = default;
};

MixerSpec OpenSpec() {
    MixerSpec spec;
    Mix_QuerySpec(&spec.frequency, &spec.format, &spec.channels);
    return spec;
}

class SdlAudio final : public AudioDevice {
  public:
    // Takes over a mixer that OpenMixer has opened.
    SdlAudio() : spec_(OpenSpec()) {}

    ~SdlAudio() override {
        Release();
        FreeChunks();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlaySound(const std::string& path, float volume) override {
        if (!EnsureOpen()) return;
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
        musicPath_ = path;
        musicVolume_ = volume;
        musicPosition_ = 0.0;
        // Muted music waits for its volume: a tune nobody hears needs no device.
        if (MixVolume(volume) > 0) StartMusic();
    }

    void StopMusic() override {
        FreeMusic();
        musicPath_.clear();
    }

    // Silent music is paused, not played at volume 0: decoding a tune nobody hears would keep
    // the process busy on a screen at rest.
    void SetMusicVolume(float volume) override {
        musicVolume_ = volume;
        if (!music_) {
            if (MixVolume(volume) > 0 && !musicPath_.empty()) StartMusic();
            return;
        }
        Mix_VolumeMusic(MixVolume(volume));
        if (MixVolume(volume) == 0) {
            Mix_PauseMusic();
        } else if (Mix_PausedMusic()) {
            Mix_ResumeMusic();
        }
    }

    bool HasDevice() const override { return true; }

    void ReleaseIfSilent(double wallSeconds) override {
        if (!open_) return;
        const bool audible = Mix_Playing(-1) > 0 || (music_ && !Mix_PausedMusic());
        // A clock that went back starts the silence again rather than end it.
        if (audible || !silentSince_ || wallSeconds < *silentSince_) {
            silentSince_ = wallSeconds;
            return;
        }
        if (wallSeconds - *silentSince_ >= kReleaseAfterSeconds) Release();
    }

  private:
    // Long enough that a player between two moves keeps the device (opening one may take a
    // moment), short enough that a screen left alone soon stops mixing silence.
    static constexpr double kReleaseAfterSeconds = 5.0;

    bool EnsureOpen() {
        if (open_) return true;
        if (!OpenMixer()) {
            LogOnce("audio: reopen", std::string("audio: the device cannot be opened again (") +
                                         Mix_GetError() + "); sounds are skipped");
            return false;
        }
        open_ = true;
        silentSince_.reset();
        // Clips were converted to the device's format when loaded: another format needs them
        // loaded again.
        if (!(OpenSpec() == spec_)) {
            FreeChunks();
            spec_ = OpenSpec();
        }
        return true;
    }

    void StartMusic() {
        if (!EnsureOpen()) return;
        music_ = Mix_LoadMUS(musicPath_.c_str());
        if (!music_) {
            LogOnce("music " + musicPath_, "music " + musicPath_ + ": " + Mix_GetError());
            return;
        }
        Mix_PlayMusic(music_, -1);
        if (musicPosition_ > 0.0) Mix_SetMusicPosition(musicPosition_);
        Mix_VolumeMusic(MixVolume(musicVolume_));
    }

    void FreeMusic() {
        if (!music_) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }

    // Closes the device; paused music is freed with it (its decoder goes with the device) and
    // resumes where it was once its volume comes back.
    void Release() {
        if (!open_) return;
        Mix_HaltChannel(-1);
        if (music_) {
            const double position = Mix_GetMusicPosition(music_);
            musicPosition_ = position > 0.0 ? position : 0.0;
            FreeMusic();
        }
        Mix_CloseAudio();
        open_ = false;
    }

    void FreeChunks() {
        for (auto& [path, chunk] : chunks_) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        chunks_.clear();
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    MixerSpec spec_;
    bool open_ = true;
    std::optional<double> silentSince_;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;  // the tune asked for, loaded or not
    float musicVolume_ = 1.0f;
    double musicPosition_ = 0.0;  // seconds into the tune where it resumes
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("audio: no device (") + SDL_GetError() + ")");
        return std::make_unique<NullAudio>();
    }
    Mix_Init(MIX_INIT_OGG);
    if (!OpenMixer()) {
        Log(std::string("audio: no device (") + Mix_GetError() + ")");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudio>();
    }
    return std::make_unique<SdlAudio>();
}

}  // namespace bonbon::engine
