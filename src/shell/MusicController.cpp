/*
 * Plays background music by slot number: each scene-specific call picks a slot and hands it to
 * PlaySlot, which looks up the clip and starts it at the current volume. Mute is kept apart from
 * the choice of tune, so switching music on or off changes only the volume. The tune drawn for a
 * level is remembered in a static, so it can come back after an interruption.
 */
#include "shell/MusicController.h"

#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "profile/SoundSetting.h"

namespace bonbon {
namespace {

constexpr int kSlotCount = 8;
constexpr int kLevelTuneA = 0;
constexpr int kMapTune = 1;
constexpr int kWinTune = 2;
constexpr int kBossTune = 3;
constexpr int kLevelTuneB = 5;
constexpr int kStartTune = 7;

}  // namespace

MusicController* MusicController::Music = nullptr;
int MusicController::LevelNowMusicIndex = 0;
std::function<bool()> MusicController::IsBossLevel;

MusicController::MusicController() {
    // A second instance returns before it loads clips or settings, so it leaves the tune and
    // volume of the first alone.
    if (Music != nullptr) {
        Destroy();
        return;
    }
    Music = this;
    SetKeepAcrossScenes(true);
    const DataTable& table = DataManager::Get().tables.dDataAudio;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        std::string key = "music" + std::to_string(slot);
        // Stopping at the first gap keeps list index equal to slot number. With "music3" absent
        // the list holds slots 0 to 2, and PlaySlot refuses 5 and 7 even if their rows exist.
        if (!table.Has(key)) break;
        MusicClips.push_back(std::move(key));
    }
    Init_Music();
    PlaySlot(kStartTune);
}

MusicController::~MusicController() {
    OnDestroy();
}

void MusicController::OnDestroy() {
    // The check keeps a duplicate's destruction from clearing the pointer to the first instance.
    if (Music == this) Music = nullptr;
}

float MusicController::Volume() const {
    return muted_ ? 0.0f : 1.0f;
}

void MusicController::ApplyVolume() {
    GetRuntime().Audio().SetMusicVolume(Volume());
}

void MusicController::SetSwitch(bool on) {
    ProfileRun& audio = DataManager::Get().profile;
    audio.MusicSwitch = on;
    muted_ = !on;
    ApplyVolume();
    profile::SaveSoundSetting(audio.MusicSwitch, audio.SoundSwitch);
}

void MusicController::MusicON() {
    SetSwitch(true);
}

void MusicController::MusicOFF() {
    SetSwitch(false);
}

void MusicController::Init_Music() {
    clips_.NewSceneEntry();
    profile::loadSoundSetting();
    SetSwitch(DataManager::Get().profile.MusicSwitch);
}

void MusicController::LoadingOFF() {
    muted_ = true;
    ApplyVolume();
}

void MusicController::PlaySlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(MusicClips.size())) {
        engine::LogOnce("Music slot " + std::to_string(slot),
                        "MusicController: no tune in slot " + std::to_string(slot));
        return;
    }
    auto clip = clips_.Clip(MusicClips[slot]);
    // Without a clip the earlier tune plays on, and slot_ still names it.
    if (!clip) return;
    slot_ = slot;
    looping_ = true;
    GetRuntime().Audio().PlayMusic(*clip, Volume());
}

void MusicController::BGLogin() {
    PlaySlot(kStartTune);
}

void MusicController::BG_menu() {
    PlaySlot(kMapTune);
}

void MusicController::BG_play() {
    if (IsBossLevel && IsBossLevel()) {
        PlaySlot(kBossTune);
        return;
    }
    const int r = DataManager::Get().presentation.Range(0, 100);
    // A draw of 0 to 50 gives slot 0, 51 or more gives slot 5. The result is stored so that
    // ReturnLevelMusic can resume the same tune without drawing again.
    LevelNowMusicIndex = r < 51 ? kLevelTuneA : kLevelTuneB;
    PlaySlot(LevelNowMusicIndex);
}

void MusicController::ReturnLevelMusic() {
    engine::LogDebug("MusicController ReturnLevelMusic");
    PlaySlot(IsBossLevel && IsBossLevel() ? kBossTune : LevelNowMusicIndex);
}

void MusicController::BG_Win_play() {
    if (kWinTune < static_cast<int>(MusicClips.size())) PlaySlot(kWinTune);
}

void MusicController::BG_Stop() {
    GetRuntime().Audio().StopMusic();
    slot_ = -1;
    looping_ = false;
}

}  // namespace bonbon
