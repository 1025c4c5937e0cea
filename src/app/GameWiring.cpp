#include "app/GameWiring.h"

#include <string>
#include <string_view>

#include "board/BoardHooks.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "core/LevelsType.h"
#include "engine/Runtime.h"
#include "guide/Guide.h"
#include "map/LevelSceneUI.h"
#include "play/CalcScore.h"
#include "play/PassLevel.h"
#include "profile/UserManager.h"
#include "profile/Util.h"
#include "rewards/AwardCatalogue.h"
#include "rewards/ChallengeCounters.h"
#include "rewards/DailyChallenges.h"
#include "shell/GameScene.h"
#include "shell/MusicController.h"
#include "shell/SoundController.h"

namespace bonbon {
namespace {

// The bottom of the board's hook chain: the panel gate and level play pass their sounds down to
// it. A priority of 0 plays at once; any other is the gap in ms a key waits before it repeats.
class BoardSounds final : public BoardHooks {
  public:
    void PlaySound(std::string_view name, int priority) override {
        SoundController* sound = SoundController::Sound;
        if (sound == nullptr) return;
        if (priority <= 0) {
            sound->playNow(std::string(name));
        } else {
            sound->play(std::string(name), priority);
        }
    }
    void playRemove(bool removed) override {
        if (SoundController::Sound != nullptr) SoundController::Sound->playRemove(removed);
    }
    // The move's cascade is over: the step it reached is praised, and the next move's cascade
    // sound starts again from its first level.
    void ResetComboSound() override {
        if (SoundController* sound = SoundController::Sound) {
            sound->PlayDoubleSonudLv();
            sound->bdoubleHit = 0;
        }
        SoundController::iSonudLv = 1;
        SoundController::iCombonTime = 1;
    }
};

}  // namespace

void WireGame() {
    static BoardSounds sounds;
    BoardHooks::Install(&sounds);
    SoundController::IsWinFlag = [] { return PassLevel::isWinFlag(); };
    // The sound's cascade counters start again with the score's (a swap, a bonus firing).
    CalcScore::OnComboReset = [] {
        SoundController::iSonudLv = 1;
        SoundController::iCombonTime = 1;
    };
    MusicController::IsBossLevel = [] { return LevelManager::Get().levelTpye == LevelsType::WOLF; };
    // A level's tutorial starts when its intro closes, once per level; its hint panel (a
    // "GameGuide" row) follows on every attempt.
    GameScene::onIntroClosed = [] {
        const LevelManager& level = LevelManager::Get();
        const bool tutorial = Guide::StartsFor(level.iLevelIndex, level.isOpenGuide);
        const bool hint =
            DataManager::Get().tables.dDataGameGuide.Has(std::to_string(level.iLevelIndex));
        if (!tutorial && !hint) return;
        Guide& guide = engine::Runtime::Current().Spawn<Guide>();
        if (tutorial) guide.StartGuide();
        if (hint) guide.NextGuide2();
    };
    // Every counted event of the game (the board's, the economy's, progress') reaches the
    // daily challenges through this one counter.
    auto& run = DataManager::Get().profile;
    run.SetChallenge = [](std::string_view title, int amount) {
        rewards::SetChallenge(title, amount);
    };
    run.CheckChallengeOpen = [] {
        rewards::DailyChallenges(DataManager::Get().random)
            .CheckChallengeOpen(profile::Util::GetNowTime_Day());
    };
    // The map's free-gift video pays the award catalogue's next gift, once its lock is over.
    map::LevelSceneUI::GiveFreeGift = [] {
        return rewards::AwardCatalogue::GiveNext().has_value();
    };
    LevelManager::OnDelPower = [](int count) {
        profile::UserManager::BeginAttempt(DataManager::Get().board.iSelectNowLv, count);
    };
}

}  // namespace bonbon
