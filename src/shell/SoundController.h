// The sound-effect player: plays short clips by sound key on one effects source, throttles keys
// that would pile up (falling pieces, explosions, the cascade sound of the won-level sequence),
// mutes with the sound switch, and keeps the cascade counters that choose the praise word. The
// first instance lives across scenes as `Sound`; later ones remove themselves. Every screen plays
// through `Sound` (test it for null first). Throttles measure game time in milliseconds.
// Leaves the praise banner and the level's won state to the game screen and the level
// controller: the run's wiring sets the hooks below once at start-up, but for the praise banner,
// which the game scene sets while it lives.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/SceneObject.h"
#include "shell/AudioClipCache.h"

namespace bonbon {

class SoundController : public engine::SceneObject {
  public:
    static SoundController* Sound;
    static int iSonudLv;     // cascade step of the current move
    static int iCombonTime;  // matching passes of the current move

    // Wired by level play: whether the level is won (PassLevel.isWinFlag), the praise banner
    // (the game scene's PraiseBanner, empty without one) and the score's cascade step
    // (CalcScore._iCombo).
    static std::function<bool()> IsWinFlag;
    static std::function<void(const std::string& word)> ShowEffectText;
    static std::function<void(int step)> SetCombo;

    SoundController();
    ~SoundController() override;

    int bdoubleHit = 0;  // cascade step of the last removal

    void SoundON();
    void SoundOFF();
    // Restores the player from the stored switch; a scene entry, so failed clips may retry.
    void Init_Sound();
    // Mutes the player without touching the switch (the loading overlay).
    void LoadingOFF() { muted_ = true; }
    bool Muted() const { return muted_; }

    // Plays now; only the explosion keys and "wcc" are throttled.
    void playNow(const std::string& key);
    // Plays unless the same key was accepted no more than `idPlayeTime` ms ago (rules below).
    void play(const std::string& key, int idPlayeTime);
    // After `DelayedTime` seconds, play(key, 300).
    void Delayed_Play(const std::string& key, float DelayedTime);
    // After `DelayedTime` seconds, playNow(key) and the praise banner of `key`.
    void DelayedPlay(const std::string& key, float DelayedTime);

    // Each matching pass that removed pieces: the cascade sound and the next cascade step.
    void playRemove(bool isRemove);
    // End of a move: the praise word of the cascade step reached, 0.3 s later.
    void PlayDoubleSonudLv();
    // The praise word of a cascade step ("" below 3).
    static std::string_view PraiseWord(int step);

  protected:
    void OnDestroy() override;

  private:
    int64_t NowMs() const;
    // True (and records now) when `key` may play: not accepted less than `gapMs` ago.
    bool Accept(const std::string& key, int64_t gapMs);
    // Sets and stores the sound switch, muting or unmuting with it.
    void SetSwitch(bool on);
    void Play(const std::string& file);

    AudioClipCache clips_;
    std::map<std::string, int64_t> dPlayeTime;  // key -> ms of its last accepted play
    bool muted_ = false;
};

}  // namespace bonbon
