/*
 * Carries the profile's saved sound and music switches over to the two players, and flips one of
 * them on request. Each flip returns the opposite of the value it read, and a player that does not
 * exist is skipped.
 */
#include "shell/SoundSwitches.h"

#include "core/DataManager.h"
#include "shell/BtnAnimationBase.h"
#include "shell/MusicController.h"
#include "shell/SoundController.h"

namespace bonbon {

void ApplySavedSwitches() {
    const auto& run = DataManager::Get().profile;
    if (auto* sound = SoundController::Sound)
        run.SoundSwitch ? sound->SoundON() : sound->SoundOFF();
    if (auto* music = MusicController::Music)
        run.MusicSwitch ? music->MusicON() : music->MusicOFF();
}

bool FlipMusic() {
    const bool wasOn = DataManager::Get().profile.MusicSwitch;
    if (!wasOn) PlayButtonSound();
    if (auto* music = MusicController::Music) wasOn ? music->MusicOFF() : music->MusicON();
    return !wasOn;
}

bool FlipSound() {
    // Read before the player is called: SoundON and SoundOFF change the stored switch, so a later
    // read would give the wrong branch.
    const bool wasOn = DataManager::Get().profile.SoundSwitch;
    if (auto* sound = SoundController::Sound) wasOn ? sound->SoundOFF() : sound->SoundON();
    if (!wasOn) PlayButtonSound();
    return !wasOn;
}

}  // namespace bonbon
