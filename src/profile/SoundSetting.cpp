/*
 * Saves both switches in one transaction and loads them once, guarded by a flag in the run state;
 * saving leaves the in-memory flags as they were.
 */
#include "profile/SoundSetting.h"

#include "core/DataManager.h"

namespace bonbon::profile {

void SaveSoundSetting(bool music, bool sound) {
    DataManager& dm = DataManager::Get();
    dm.store->Transaction([&] {
        dm.SaveDBKey("MusicSwitch", music ? 0 : 1);
        dm.SaveDBKey("SoundSwitch", sound ? 0 : 1);
    });
}

void loadSoundSetting() {
    DataManager& dm = DataManager::Get();
    if (!dm.profile.bloadSoundSetting) return;
    dm.profile.bloadSoundSetting = false;
    dm.profile.MusicSwitch = dm.GetDBKey("MusicSwitch", 0) == 0;
    dm.profile.SoundSwitch = dm.GetDBKey("SoundSwitch", 0) == 0;
}

}  // namespace bonbon::profile
