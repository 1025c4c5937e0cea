#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <map>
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
    X(Mix_AllocateChannels)       \
    X(Mix_LoadWAV_RW)             \
    X(Mix_FreeChunk)              \
    X(Mix_PlayChannelTimed)       \
    X(Mix_HaltChannel)            \
    X(Mix_Volume)                 \
    X(Mix_LoadMUS)                \
    X(Mix_FreeMusic)              \
    X(Mix_PlayMusic)              \
    X(Mix_HaltMusic)              \
    X(Mix_VolumeMusic)            \
    X(Mix_PauseMusic)             \
    X(Mix_ResumeMusic)            \
    X(Mix_PausedMusic)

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

class SdlAudio final : public AudioDevice {
  public:
    explicit SdlAudio(const Mixer& mix) : mix_(mix) {}
    ~SdlAudio() override {
        mix_.Mix_HaltChannel(-1);
        mix_.Mix_HaltMusic();
        if (music_) mix_.Mix_FreeMusic(music_);
        for (auto& [path, chunk] : chunks_) {
            if (chunk) mix_.Mix_FreeChunk(chunk);
        }
        mix_.Mix_CloseAudio();
        mix_.Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlaySound(const std::string& path, float volume) override {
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
        music_ = mix_.Mix_LoadMUS(path.c_str());
        if (!music_) {
            LogOnce("music " + path, "music " + path + ": " + Mix_GetError());
            return;
        }
        mix_.Mix_PlayMusic(music_, -1);
        SetMusicVolume(volume);
    }

    void StopMusic() override {
        mix_.Mix_HaltMusic();
        if (music_) mix_.Mix_FreeMusic(music_);
        music_ = nullptr;
    }

    // Silent music is paused, not played at volume 0: decoding a tune nobody hears would keep
    // the process busy on a screen at rest.
    void SetMusicVolume(float volume) override {
        mix_.Mix_VolumeMusic(MixVolume(volume));
        if (MixVolume(volume) == 0) {
            mix_.Mix_PauseMusic();
        } else if (mix_.Mix_PausedMusic()) {
            mix_.Mix_ResumeMusic();
        }
    }
    bool HasDevice() const override { return true; }

  private:
    const Mixer& mix_;
    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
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
    // The game's clips are 22050 Hz: mixing at their rate needs no resampling and half the work
    // of 44100 Hz (music plays all the time, so this is most of the idle CPU).
    if (mix->Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log(std::string("audio: no device (") + Mix_GetError() + ")");
        mix->Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudio>();
    }
    mix->Mix_AllocateChannels(16);
    return std::make_unique<SdlAudio>(*mix);
}

}  // namespace bonbon::engine
