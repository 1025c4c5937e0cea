#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/Log.h"

namespace bonbon::engine {
namespace {

// The SDL_mixer functions the device uses, from the library opened with the device: its codec
// libraries would otherwise load at every start before the window opens.
#define BONBON_MIXER_FUNCTIONS(X) \
    X(Mix_Init)                   \
    X(Mix_Quit)                   \
    X(Mix_OpenAudio)              \
    X(Mix_CloseAudio)             \
    X(Mix_QuerySpec)              \
    X(Mix_AllocateChannels)       \
    X(Mix_LoadWAV_RW)             \
    X(Mix_FreeChunk)              \
    X(Mix_PlayChannelTimed)       \
    X(Mix_Playing)                \
    X(Mix_HaltChannel)            \
    X(Mix_Volume)                 \
    X(Mix_LoadMUS)                \
    X(Mix_FreeMusic)              \
    X(Mix_PlayMusic)              \
    X(Mix_HaltMusic)              \
    X(Mix_VolumeMusic)            \
    X(Mix_PauseMusic)             \
    X(Mix_ResumeMusic)            \
    X(Mix_PausedMusic)            \
    X(Mix_GetMusicPosition)       \
    X(Mix_SetMusicPosition)

struct Mixer {
#define BONBON_MIXER_POINTER(name) decltype(&::name) name = nullptr;
    BONBON_MIXER_FUNCTIONS(BONBON_MIXER_POINTER)
#undef BONBON_MIXER_POINTER
};

// The mixer's functions, or none with the reason in `problem`; loaded once.
const Mixer* LoadMixer(std::string* problem) {
    static Mixer mixer;
    static std::string why;
    static const bool loaded = [] {
        void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library) {
            const char* error = dlerror();
            why = std::string("SDL_mixer cannot be loaded: ") + (error ? error : "not found");
            return false;
        }
#define BONBON_MIXER_BIND(name)                                              \
    mixer.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
    if (!mixer.name && why.empty()) why = "SDL_mixer lacks " #name;
        BONBON_MIXER_FUNCTIONS(BONBON_MIXER_BIND)
#undef BONBON_MIXER_BIND
        return why.empty();
    }();
    if (!loaded) *problem = why;
    return loaded ? &mixer : nullptr;
}

int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

// The game's clips are 22050 Hz: mixing at their rate needs no resampling and half the work of
// 44100 Hz (music plays all the time, so this is most of the idle CPU).
bool OpenMixer(const Mixer& mix) {
    if (mix.Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    mix.Mix_AllocateChannels(16);
    return true;
}

struct MixerFormat {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    bool operator==(const MixerFormat&) const = default;
};

MixerFormat DeviceFormat(const Mixer& mix) {
    MixerFormat device;
    mix.Mix_QuerySpec(&device.frequency, &device.format, &device.channels);
    return device;
}

class SdlAudio final : public AudioDevice {
  public:
    // Takes over a mixer that OpenMixer has opened.
    explicit SdlAudio(const Mixer& mix) : mix_(mix), deviceFormat_(DeviceFormat(mix)) {}

    ~SdlAudio() override {
        Release();
        FreeChunks();
        mix_.Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlaySound(const std::string& path, float volume) override {
        if (!EnsureOpen()) return;
        auto it = chunks_.find(path);
        if (it == chunks_.end()) {
            Mix_Chunk* chunk = mix_.Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
            if (!chunk) LogOnce("sound " + path, "sound " + path + ": " + Mix_GetError());
            it = chunks_.emplace(path, chunk).first;  // a failure is cached: reported once
        }
        if (!it->second) return;
        const int channel = mix_.Mix_PlayChannelTimed(-1, it->second, 0, -1);
        if (channel >= 0) mix_.Mix_Volume(channel, MixVolume(volume));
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
        mix_.Mix_VolumeMusic(MixVolume(volume));
        if (MixVolume(volume) == 0) {
            mix_.Mix_PauseMusic();
        } else if (mix_.Mix_PausedMusic()) {
            mix_.Mix_ResumeMusic();
        }
    }

    bool HasDevice() const override { return true; }

    void ReleaseIfSilent(double wallSeconds) override {
        if (!open_) return;
        const bool audible = mix_.Mix_Playing(-1) > 0 || (music_ && !mix_.Mix_PausedMusic());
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
        if (!OpenMixer(mix_)) {
            LogOnce("audio: reopen", std::string("audio: the device cannot be opened again (") +
                                         Mix_GetError() + "); sounds are skipped");
            return false;
        }
        open_ = true;
        silentSince_.reset();
        // Clips were converted to the device's format when loaded: another format needs them
        // loaded again.
        if (DeviceFormat(mix_) != deviceFormat_) {
            FreeChunks();
            deviceFormat_ = DeviceFormat(mix_);
        }
        return true;
    }

    void StartMusic() {
        if (!EnsureOpen()) return;
        music_ = mix_.Mix_LoadMUS(musicPath_.c_str());
        if (!music_) {
            LogOnce("music " + musicPath_, "music " + musicPath_ + ": " + Mix_GetError());
            return;
        }
        mix_.Mix_PlayMusic(music_, -1);
        if (musicPosition_ > 0.0) mix_.Mix_SetMusicPosition(musicPosition_);
        mix_.Mix_VolumeMusic(MixVolume(musicVolume_));
    }

    void FreeMusic() {
        if (!music_) return;
        mix_.Mix_HaltMusic();
        mix_.Mix_FreeMusic(music_);
        music_ = nullptr;
    }

    // Closes the device; paused music is freed with it (its decoder goes with the device) and
    // resumes where it was once its volume comes back.
    void Release() {
        if (!open_) return;
        mix_.Mix_HaltChannel(-1);
        if (music_) {
            const double position = mix_.Mix_GetMusicPosition(music_);
            musicPosition_ = position > 0.0 ? position : 0.0;
            FreeMusic();
        }
        mix_.Mix_CloseAudio();
        open_ = false;
    }

    void FreeChunks() {
        for (auto& [path, chunk] : chunks_) {
            if (chunk) mix_.Mix_FreeChunk(chunk);
        }
        chunks_.clear();
    }

    const Mixer& mix_;
    std::map<std::string, Mix_Chunk*> chunks_;
    MixerFormat deviceFormat_;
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
    std::string problem;
    const Mixer* mix = LoadMixer(&problem);
    if (!mix) {
        Log("audio: no device (" + problem + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudio>();
    }
    mix->Mix_Init(MIX_INIT_OGG);
    if (!OpenMixer(*mix)) {
        Log(std::string("audio: no device (") + Mix_GetError() + ")");
        mix->Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudio>();
    }
    return std::make_unique<SdlAudio>(*mix);
}

}  // namespace bonbon::engine
