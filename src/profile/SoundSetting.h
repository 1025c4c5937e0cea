// The two sound switches in the profile. They are stored inverted ("MusicSwitch" and
// "SoundSwitch" hold 0 for on, 1 for off), so a new profile starts with both on. The in-memory
// flags live in DataManager's profile run state; the audio players apply them.
#pragma once

namespace bonbon::profile {

// Writes "MusicSwitch" and "SoundSwitch" from the two flags (true = on).
void SaveSoundSetting(bool music, bool sound);

// Loads both flags from the profile, once per run (later calls do nothing).
void loadSoundSetting();

}  // namespace bonbon::profile
