// The SDL_mixer device under SDL's dummy driver (a mixing thread, no sound card): missing clips
// are only logged, and a device left silent on a screen at rest lets go of the hardware, and so
// ends its mixing thread, until a clip or audible music asks for it again. The wall clock is the
// test's: the window loop passes its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/SdlAudio.h"

namespace bonbon::engine {
namespace {

namespace fs = std::filesystem;

// The threads of this process. SDL runs a mixing thread for each open device, made as the device
// opens and joined as it closes.
size_t Threads() {
    const fs::directory_iterator tasks("/proc/self/task");
    return static_cast<size_t>(std::distance(fs::begin(tasks), fs::end(tasks)));
}

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        clip_ = fs::temp_directory_path() / ("bonbon-audio-" + std::to_string(getpid()) + ".wav");
        WriteSilence(clip_, 10);
        threadsWithoutDevice_ = Threads();
        audio_ = OpenSdlAudio();
        ASSERT_TRUE(audio_->HasDevice()) << "the dummy driver opens";
    }
    void TearDown() override {
        audio_.reset();
        fs::remove(clip_);
    }

    // A mono 8-bit 22050 Hz WAV of `seconds` of silence: long enough to be still playing
    // whatever the test's own speed.
    static void WriteSilence(const fs::path& file, int seconds) {
        const uint32_t rate = 22050;
        const uint32_t bytes = rate * static_cast<uint32_t>(seconds);
        std::ofstream out(file, std::ios::binary);
        auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out << "RIFF";
        u32(36 + bytes);
        out << "WAVEfmt ";
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(rate);
        u32(rate);  // bytes per second
        u16(1);     // block align
        u16(8);     // bits per sample
        out << "data";
        u32(bytes);
        const std::vector<char> samples(bytes, static_cast<char>(128));
        out.write(samples.data(), static_cast<std::streamsize>(samples.size()));
    }

    bool MixerOpen() const { return Threads() > threadsWithoutDevice_; }

    fs::path clip_;
    size_t threadsWithoutDevice_ = 0;
    std::unique_ptr<AudioDevice> audio_;
};

TEST_F(SdlAudioTest, AMissingClipIsOnlyLogged) {
    audio_->PlaySound("/nonexistent/button.wav", 1.0f);
    audio_->StopMusic();
    EXPECT_TRUE(MixerOpen());
}

TEST_F(SdlAudioTest, ASilentDeviceIsReleasedAfterFiveSecondsAndTheNextClipOpensIt) {
    audio_->ReleaseIfSilent(100.0);
    audio_->ReleaseIfSilent(104.9);
    EXPECT_TRUE(MixerOpen()) << "silent for less than five seconds";
    audio_->ReleaseIfSilent(50.0);  // the clock went back: the silence starts again
    audio_->ReleaseIfSilent(54.9);
    EXPECT_TRUE(MixerOpen());
    audio_->ReleaseIfSilent(55.0);
    EXPECT_FALSE(MixerOpen());

    audio_->PlaySound(clip_.string(), 1.0f);
    EXPECT_TRUE(MixerOpen());
    audio_->ReleaseIfSilent(200.0);
    audio_->ReleaseIfSilent(300.0);
    EXPECT_TRUE(MixerOpen()) << "a clip is playing";
}

TEST_F(SdlAudioTest, AudibleMusicKeepsTheDeviceAndMutedMusicNeedsNone) {
    audio_->PlayMusic(clip_.string(), 1.0f);
    audio_->ReleaseIfSilent(0.0);
    audio_->ReleaseIfSilent(60.0);
    EXPECT_TRUE(MixerOpen()) << "the music is heard";

    audio_->SetMusicVolume(0.0f);
    audio_->ReleaseIfSilent(61.0);
    audio_->ReleaseIfSilent(66.0);
    EXPECT_FALSE(MixerOpen()) << "muted music is paused: nothing is heard";
    audio_->PlayMusic(clip_.string(), 0.0f);
    EXPECT_FALSE(MixerOpen()) << "a muted tune waits for its volume";

    audio_->SetMusicVolume(1.0f);
    EXPECT_TRUE(MixerOpen());
    audio_->ReleaseIfSilent(100.0);
    audio_->ReleaseIfSilent(200.0);
    EXPECT_TRUE(MixerOpen()) << "the tune plays again";
}

}  // namespace
}  // namespace bonbon::engine
