// The shipped sound files, decoded with SDL_mixer as the game plays them: tunes long enough not to
// wear on the player and looping without a click, a gap or a jump in level (SDL_mixer loops the
// whole file), and clips that are heard and start and end quietly.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "shell/AudioClipCache.h"

namespace bonbon {
namespace {

struct Pcm {
    std::vector<float> samples;  // mono, full scale 1
    int rate = 0;
    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
    std::span<const float> Head(double seconds) const {
        return std::span(samples).first(Count(seconds));
    }
    std::span<const float> Tail(double seconds) const {
        return std::span(samples).last(Count(seconds));
    }
    size_t Count(double seconds) const {
        return std::min(samples.size(), static_cast<size_t>(seconds * rate));
    }
};

double Rms(std::span<const float> x) {
    double sum = 0;
    for (float v : x)
        sum += double(v) * v;
    return x.empty() ? 0.0 : std::sqrt(sum / x.size());
}

double Db(double level) {
    return 20.0 * std::log10(std::max(level, 1e-9));
}

class ShippedSoundFilesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG);
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        Uint16 format = 0;
        Mix_QuerySpec(&rate_, &format, &channels_);
        ASSERT_EQ(format, AUDIO_S16SYS);
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void SetUp() override {
        DataManager::Reset(BONBON_DATA_DIR, 7);
        DataManager::Get().tables.LocalStaticLoadData(*DataManager::Get().resources);
    }

    // The sound of an "Audio" row, decoded to the mixer's rate and mixed down to mono.
    static Pcm Decode(const std::string& key) {
        DataManager& dm = DataManager::Get();
        Pcm pcm;
        pcm.rate = rate_;
        const auto file = dm.resources->Find(ClipResource(dm.tables.dDataAudio.Text(key, "name")));
        if (!file) {
            ADD_FAILURE() << key << ": no file";
            return pcm;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(file->string().c_str());
        if (!chunk) {
            ADD_FAILURE() << key << ": " << Mix_GetError();
            return pcm;
        }
        const auto* data = reinterpret_cast<const Sint16*>(chunk->abuf);
        const size_t frames = chunk->alen / sizeof(Sint16) / channels_;
        pcm.samples.resize(frames);
        for (size_t i = 0; i < frames; ++i) {
            float sum = 0;
            for (int c = 0; c < channels_; ++c)
                sum += data[i * channels_ + c];
            pcm.samples[i] = sum / channels_ / 32768.0f;
        }
        Mix_FreeChunk(chunk);
        return pcm;
    }

    static inline int rate_ = 0;
    static inline int channels_ = 0;
};

TEST_F(ShippedSoundFilesTest, EveryTuneLastsAMinuteAndLoopsSeamlessly) {
    for (int slot = 0; slot < 8; ++slot) {
        const std::string key = "music" + std::to_string(slot);
        SCOPED_TRACE(key);
        const Pcm tune = Decode(key);
        ASSERT_FALSE(tune.samples.empty());
        EXPECT_GE(tune.Seconds(), 60.0);

        // The step from the last sample to the first is of the size of the steps around it (32
        // on either side, 1.5 ms each way); the end cut off anywhere else jumps several times
        // further, and that is a click.
        const std::vector<float>& x = tune.samples;
        const size_t n = x.size();
        double around = 0;
        for (size_t k = 1; k <= 32; ++k)
            around += std::abs(x[k] - x[k - 1]) + std::abs(x[n - k] - x[n - k - 1]);
        EXPECT_LE(std::abs(x[0] - x[n - 1]), 4.0 * around / 64);

        // No gap: the music is still playing at the very end and already at the very start.
        EXPECT_GT(Db(Rms(tune.Head(0.05))), -40.0);
        EXPECT_GT(Db(Rms(tune.Tail(0.05))), -40.0);
        // No jump in level across the joint: the last second and the first are about as loud.
        EXPECT_NEAR(Db(Rms(tune.Head(1.0))), Db(Rms(tune.Tail(1.0))), 3.0);
    }
}

TEST_F(ShippedSoundFilesTest, EveryClipIsHeardAndStartsAndEndsQuietly) {
    const DataTable& table = DataManager::Get().tables.dDataAudio;
    for (const std::string& key : table.Keys()) {
        if (key.empty() || key.starts_with("music")) continue;
        SCOPED_TRACE(key);
        const Pcm clip = Decode(key);
        ASSERT_FALSE(clip.samples.empty());
        float peak = 0;
        for (float v : clip.samples)
            peak = std::max(peak, std::abs(v));
        EXPECT_GT(Db(peak), -30.0);  // soft clips are meant to be soft, never silent
        EXPECT_LT(clip.Seconds(), 2.0);  // a clip, not a tune
        // A clip that starts or stops at a high level clicks: its first and last few samples
        // (0.2 ms) lie far below its peak.
        EXPECT_LT(Db(Rms(clip.Head(0.0002))), Db(peak) - 20.0);
        EXPECT_LT(Db(Rms(clip.Tail(0.0002))), Db(peak) - 20.0);
    }
}

}  // namespace
}  // namespace bonbon
