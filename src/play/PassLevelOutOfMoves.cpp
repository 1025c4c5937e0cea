// The out-of-moves check of the level controller: started whenever the moves view shows 0 or
// less, it waits until the board has settled (nothing moving, no shooter busy, no objective icon
// in the air, no belt turn or board clear running) and, with the moves still used up and boxes
// open, opens the extra-moves offer once for this out-of-moves state. Without an offer the
// attempt is lost there.
#include <string>

#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "play/PassLevel.h"
#include "play/SettleWatch.h"
#include "play/Sprite_cow.h"

namespace bonbon {
namespace {

constexpr double kLookSeconds = 0.2;       // between the check's looks at the board
constexpr double kBossLaughSeconds = 1.0;  // the boss's laugh before the offer

bool IsFsqShooting() {
    if (CandySpawner::spawn == nullptr) return false;
    const Size size = LevelManager::Get().GribVisibleSize;
    for (int row = 0; row < size.height; ++row) {
        for (int col = 0; col < size.width; ++col) {
            const CandyObj* piece = CandySpawner::spawn->PieceAt(row, col);
            if (piece != nullptr && (piece->isFSQShooting || piece->isFSQReady)) return true;
        }
    }
    return false;
}

}  // namespace

void PassLevel::OpenResultUI() {
    DataManager::Get().board.bSkillIng = false;
    After(0.1, [this] {
        if (!isWinFlag()) StartRoutine(Open_LoseBuyStepUI());
    });
}

engine::Routine PassLevel::Open_LoseBuyStepUI() {
    co_await engine::WaitSeconds(0.01);
    SettleWatch watch("out-of-moves check");
    for (;;) {
        // Gravity and matching run on the board's own beat; the check only looks.
        const bool shooting = IsFsqShooting();
        const bool rest = isCanUseSkill(true);
        const DropController* drop = DropController::Controlle;
        const bool transfer = drop != nullptr && drop->nowUserTransfer;
        const bool clearing = CandySpawner::spawn != nullptr && CandySpawner::spawn->AnyUsingQP();
        engine::LogDebug("Open_LoseBuyStepUI2.1  isuseskill = " + std::to_string(rest) +
                         " shooting = " + std::to_string(shooting) + " flyCount = " +
                         std::to_string(flyCount) + " transfer = " + std::to_string(transfer));
        if (!shooting && rest && flyCount == 0 && !transfer && !clearing) break;
        co_await engine::WaitSeconds(kLookSeconds);
        const SettleWatch::Signature seen{rest, shooting || transfer || clearing, flyCount,
                                          LevelManager::Get().iNowMove};
        if (watch.Stuck(GetRuntime().Time(), seen)) break;
    }
    if (LevelManager::Get().iNowMove > 0 || isWinFlag() || isOpenLoseBuyStep) co_return;
    isOpenLoseBuyStep = true;
    // The boss laughs at the player's last move (a level without a figure does not wait).
    if (Sprite_cow* boss = Sprite_boss.Get();
        boss != nullptr && LevelManager::Get().levelTpye == LevelsType::WOLF) {
        boss->PlayAnimationForHappy_Wolf();
        co_await engine::WaitSeconds(kBossLaughSeconds);
    }
    CheckLoseType();
    // Every box met by icons that landed meanwhile (the boss beaten): the level is being won.
    if (AllMet()) co_return;
    engine::LogDebug("Open_LoseBuyStepUI6    moves used up with objectives open");
    ++iOfferOpened;
    if (openLoseBuyStep) {
        openLoseBuyStep(*this);
    } else {
        Lose();
    }
}

void PassLevel::PlayLoseAn(bool bcontinue) {
    if (LevelManager::Get().iNowMove > 0) return;
    engine::LogDebug(" PlayLoseAn   continue = " + std::to_string(bcontinue));
    bOpenBuySetupUI = false;
    StartRoutine(IEPlayLoseAn(bcontinue));
}

engine::Routine PassLevel::IEPlayLoseAn(bool bcontinue) {
    co_await engine::WaitSeconds(0.01);
    SettleWatch watch("lose hand-off");
    for (;;) {
        if (LevelManager::Get().iNowMove > 0) co_return;
        if (flyCount <= 0) {
            // Bought moves: the creatures calm down and play resumes when the moves land.
            if (bcontinue && HasCreatures()) {
                PlayCreaturesLose(true);
                co_return;
            }
            // Declined: the lose panel waits for the creatures' idle pose, then they react.
            if (!bcontinue && CreaturesReadyForLose()) {
                OpenBuySetupUI();
                PlayCreaturesLose(false);
                co_return;
            }
        } else if (isWinFlag()) {
            co_return;
        }
        co_await engine::WaitSeconds(0.01);
        const SettleWatch::Signature seen{bcontinue, false, flyCount, LevelManager::Get().iNowMove};
        if (watch.Stuck(GetRuntime().Time(), seen)) co_return;
    }
}

void PassLevel::OpenBuySetupUI() {
    if (LevelManager::Get().iNowMove > 0) {
        bOpenBuySetupUI = false;
        return;
    }
    if (bOpenBuySetupUI) return;
    bOpenBuySetupUI = true;
    if (LevelManager::Get().bBuySetup) {
        CheckLoseType();
    } else {
        Lose();
    }
}

void PassLevel::CheckLoseType() {
    if (iAllTarget != 1 || LevelManager::Get().levelTpye == LevelsType::WOLF) return;
    DataManager::Get().board.bLoseTip = true;
    for (const Bubble& box : AllTargetBubbles) {
        if (box.value <= 0) continue;
        iLoseTipCount1 = box.value;
        iLoseTipCount2 = box.key;
        return;
    }
}

void PassLevel::UpdateMove(int k) {
    LevelManager::Get().iNowMove += k;
    isOpenLoseBuyStep = false;
    SetMovesView(LevelManager::Get().iNowMove, 0);
}

}  // namespace bonbon
