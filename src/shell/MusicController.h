// The music player: one looping tune at a time from a list of eight slots (0 level tune A,
// 1 level map, 2 level won, 3 boss level, 5 level tune B, 7 start scene; 4 and 6 are never
// chosen), muted by the music switch. The tunes are the "Audio" rows "music0" to "music7"; the
// list ends at the first missing row. Starting a tune never changes the mute state, so a muted
// player keeps choosing tunes and is heard as soon as music is switched on. The first instance
// lives across scenes as `Music`; later ones remove themselves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "shell/AudioClipCache.h"

namespace bonbon {

class MusicController : public engine::SceneObject {
  public:
    static MusicController* Music;
    static int LevelNowMusicIndex;  // slot of the current level tune (0 or 5)
    // Wired by the level loader: whether the loaded level is a boss level.
    static std::function<bool()> IsBossLevel;

    MusicController();
    ~MusicController() override;

    std::vector<std::string> MusicClips;  // sound key of the tune in each slot

    void MusicON();
    void MusicOFF();
    // Restores the player from the stored switch; a scene entry, so failed tunes may retry.
    void Init_Music();
    // Mutes without touching the switch (the loading overlay).
    void LoadingOFF();

    void BGLogin();           // start scene
    void BG_menu();           // level map
    void BG_play();           // game scene: boss tune, or tune A (51 %) or B
    void ReturnLevelMusic();  // after extra moves: the level's tune again
    void BG_Win_play();       // level won, when slot 2 holds a tune
    void BG_Stop();

    bool Muted() const { return muted_; }
    int CurrentSlot() const { return slot_; }  // -1 when stopped
    bool Looping() const { return looping_; }

  protected:
    void OnDestroy() override;

  private:
    void PlaySlot(int slot);
    // Sets and stores the music switch, muting or unmuting with it.
    void SetSwitch(bool on);
    float Volume() const;  // 0 while muted
    void ApplyVolume();

    AudioClipCache clips_;
    bool muted_ = false;
    int slot_ = -1;
    bool looping_ = false;
};

}  // namespace bonbon
