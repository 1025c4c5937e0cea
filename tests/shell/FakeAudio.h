// An audio device that records what the game asks of it: the sound and music files by name
// (without folder or extension), the music volume and how often the music was stopped.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace bonbon::testing {

struct FakeAudio final : engine::AudioDevice {
    std::vector<std::string> sounds;
    std::vector<std::string> music;
    float musicVolume = 1.0f;
    int stops = 0;
    void PlaySound(const std::string& path, float) override {
        sounds.push_back(std::filesystem::path(path).stem().string());
    }
    void PlayMusic(const std::string& path, float volume) override {
        music.push_back(std::filesystem::path(path).stem().string());
        musicVolume = volume;
    }
    void StopMusic() override { ++stops; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    bool HasDevice() const override { return true; }

    int Played(const std::string& name) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
};

}  // namespace bonbon::testing
