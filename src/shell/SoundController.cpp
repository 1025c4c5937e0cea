/*
 * Plays sound effects by key and drops requests that repeat too soon. A request goes from play or
 * playNow through the clip lookup and the throttle in Accept to Play, which checks the mute switch
 * last. One controller registers itself in the static Sound and stays across scenes. The combo
 * counters and the three callbacks are static too, so they do not belong to an instance; a
 * callback may be unset and is tested before use.
 */
#include "shell/SoundController.h"

#include <array>

#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "profile/SoundSetting.h"

namespace bonbon {
namespace {

// Keys that playNow throttles. Some also occur in the burst list below, and both paths share one
// time record for each key.
constexpr std::array<std::string_view, 3> kExplosionKeys = {"striped_cross_1", "wrapped_explosion",
                                                            "line_blast"};
// Keys the won-level sequence fires in bursts; throttled only while the level is won.
constexpr std::array<std::string_view, 6> kWinBurstKeys = {"combo_sound1",     "wrapped_explosion",
                                                           "striped_cross_1",  "flea_jump_to_break",
                                                           "Candy_launcher_1", "Candy_launcher_2"};

template <size_t N>
bool OneOf(const std::array<std::string_view, N>& keys, std::string_view key) {
    for (std::string_view k : keys) {
        if (k == key) return true;
    }
    return false;
}

}  // namespace

SoundController* SoundController::Sound = nullptr;
int SoundController::iSonudLv = 0;
int SoundController::iCombonTime = 0;
std::function<bool()> SoundController::IsWinFlag;
std::function<void(const std::string&)> SoundController::ShowEffectText;
std::function<void(int)> SoundController::SetCombo;

SoundController::SoundController() {
    // A second controller removes itself and leaves Sound pointing at the first.
    if (Sound != nullptr) {
        Destroy();
        return;
    }
    Sound = this;
    SetKeepAcrossScenes(true);
    profile::loadSoundSetting();
    SetSwitch(DataManager::Get().profile.SoundSwitch);
}

SoundController::~SoundController() {
    OnDestroy();
}

void SoundController::OnDestroy() {
    // The comparison keeps a discarded duplicate from clearing the pointer to the live controller.
    if (Sound == this) Sound = nullptr;
}

void SoundController::SetSwitch(bool on) {
    ProfileRun& audio = DataManager::Get().profile;
    audio.SoundSwitch = on;
    muted_ = !on;
    // Both switches are saved together, so the music switch is passed along unchanged.
    profile::SaveSoundSetting(audio.MusicSwitch, audio.SoundSwitch);
}

void SoundController::SoundON() {
    SetSwitch(true);
}

void SoundController::SoundOFF() {
    SetSwitch(false);
}

void SoundController::Init_Sound() {
    clips_.NewSceneEntry();
    profile::loadSoundSetting();
    SetSwitch(DataManager::Get().profile.SoundSwitch);
}

int64_t SoundController::NowMs() const {
    // Time is counted in runtime steps, not by the wall clock. At 60 steps a second, for instance,
    // step 90 would be 1500 ms.
    return GetRuntime().StepIndex() * 1000 / engine::kStepsPerSecond;
}

// True if the key may sound now. Only accepted requests set the time, so a stream of dropped ones
// does not prolong the wait.
bool SoundController::Accept(const std::string& key, int64_t gapMs) {
    const int64_t now = NowMs();
    auto it = dPlayeTime.find(key);
    if (it != dPlayeTime.end() && now - it->second < gapMs) return false;
    dPlayeTime[key] = now;
    return true;
}

void SoundController::Play(const std::string& file) {
    // Muting is checked after the throttle, so a muted request still uses up its key's gap.
    if (!muted_) GetRuntime().Audio().PlaySound(file, 1.0f);
}

void SoundController::playNow(const std::string& key) {
    auto clip = clips_.Clip(key);
    if (!clip) return;
    // A gap of 301 drops a repeat after 300 ms and lets one through after 301.
    if (OneOf(kExplosionKeys, key) && !Accept(key, 301)) return;
    if (key == "wcc" && !Accept(key, 1001)) return;
    Play(*clip);
}

void SoundController::play(const std::string& key, int idPlayeTime) {
    auto clip = clips_.Clip(key);
    if (!clip) return;
    const bool won = IsWinFlag && IsWinFlag();
    // This case comes first, so falling pieces are throttled even on a won level, and idPlayeTime
    // is ignored for them.
    if (key.find("candy_fall4") != std::string::npos) {
        // Every falling-piece variant shares one record.
        if (!Accept("candy_fall4", 401)) return;
    } else if (!won) {
        // "No more than" the gap: a request exactly idPlayeTime ms later is still dropped.
        if (!Accept(key, int64_t{idPlayeTime} + 1)) return;
    } else if (OneOf(kWinBurstKeys, key) && !Accept(key, 301)) {
        return;
    }
    Play(*clip);
}

void SoundController::Delayed_Play(const std::string& key, float DelayedTime) {
    // The throttle is applied when the delay ends, not when the sound is requested.
    After(DelayedTime, [this, key] { play(key, 300); });
}

void SoundController::DelayedPlay(const std::string& key, float DelayedTime) {
    After(DelayedTime, [this, key] {
        playNow(key);
        // The text is shown even if playNow dropped the sound or the controller is muted.
        if (ShowEffectText) ShowEffectText(key);
    });
}

void SoundController::playRemove(bool isRemove) {
    if (!isRemove) return;
    // The cap is applied before the increment, so the level reaches 13 at most: from 13 it is cut
    // to 12, bdoubleHit becomes 12 and SetCombo receives 13 again. The counters advance even when
    // play drops the sound.
    if (iSonudLv > 12) iSonudLv = 12;
    play("combo_sound1", 300);
    bdoubleHit = iSonudLv;
    iSonudLv += 1;
    iCombonTime += 1;
    if (SetCombo) SetCombo(iSonudLv);
}

// Steps 5 and 6 share "perfect"; below 3 the result is empty and PlayDoubleSonudLv stays silent.
std::string_view SoundController::PraiseWord(int step) {
    if (step >= 7) return "wonderful";
    if (step >= 5) return "perfect";
    if (step == 4) return "great";
    if (step == 3) return "good";
    return {};
}

void SoundController::PlayDoubleSonudLv() {
    std::string_view word = PraiseWord(iSonudLv);
    if (!word.empty()) DelayedPlay(std::string(word), 0.3f);
}

}  // namespace bonbon
