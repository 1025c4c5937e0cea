// The boss of a boss level, as the level controller plays it: its hit points follow its
// objective boxes (or, without boxes, fall by one for every plain candy removed), the display
// drains towards them and the level is won when they reach 0; every wolfbout-th settled move
// the boss strikes back, turning plain candies into its own pieces or covering them.
#include <cmath>
#include <string>

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GameLogicDriver.h"
#include "board/LevelManager.h"
#include "board/RemoveControlle.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"
#include "core/ItemCodes.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "play/PassLevel.h"
#include "play/SettleWatch.h"
#include "play/Sprite_cow.h"
#include "play/WolfRules.h"
#include "play/WolfUI.h"

namespace bonbon {
namespace {

constexpr int kQuietSteps = 4;  // steps of rest before the boss strikes

// Turns the piece at the cell into a resting piece of `key`, in place.
void TurnInto(int row, int col, const std::string& key) {
    CandyObj* piece = LivePieceAt(row, col);
    if (piece == nullptr || CandySpawner::spawn == nullptr) return;
    piece->RemoveFromList(row, col);
    piece->DespawnCandy();
    if (CandyObj* turned = CandySpawner::spawn->createCandyByRowAndCol(row, col, key)) {
        turned->candy.isProtect = false;  // the boss's piece plays like any other
    }
    // The matcher and the move search read the cell again.
    RemoveControlle::NoteChangedAt(row, col);
}

}  // namespace

void PassLevel::SetWolfHp(float hp) {
    wolfHp = hp;
    if (WolfUI* display = wolfui.Get()) {
        display->SetBlood(static_cast<int>(std::ceil(wolfHp)), WolfFill(wolfHp, wolfHpAll));
    }
    UpdateBlood();
}

void PassLevel::HitWolf(const std::string& key) {
    if (isWinFlag() || !IsPlainColour(key)) return;
    SetWolfHp(wolfHp - 1.0f);
    if (AllMet()) {
        engine::LogDebug("Win~~~wolf");
        Win();
    }
}

void PassLevel::MoveSettled() {
    const LevelManager& level = LevelManager::Get();
    if (level.levelTpye != LevelsType::WOLF || iMoveCount == iWolfStruckAt) return;
    if (!WolfAttackDue(iMoveCount, level.wolfbout)) return;
    if (isWinFlag() || level.iNowMove <= 0 || DataManager::Get().board.isGuideOpen) return;
    iWolfStruckAt = iMoveCount;
    isWolfAttacking = true;
    StartRoutine(WolfSkill());
}

engine::Routine PassLevel::WolfSkill() {
    // The belts' turn or an effect may still be changing the board: the boss waits until it
    // has rested for a whole beat, as the player's next move would.
    SettleWatch watch("boss attack");
    for (int quiet = 0; quiet < kQuietSteps;) {
        co_await engine::WaitFrames(1);
        const bool rest = BoardAtRest() && flyCount <= 0 && !isRestChange;
        quiet = rest ? quiet + 1 : 0;
        const SettleWatch::Signature seen{rest, isRestChange, flyCount,
                                          LevelManager::Get().iNowMove};
        if (isWinFlag() || watch.Stuck(GetRuntime().Time(), seen)) {
            isWolfAttacking = false;
            co_return;
        }
    }
    isWolfSkill = true;
    BoardHooks::Current().PlaySound("boss_angry", 0);
    co_await PlayAndWait(Sprite_boss, Sprite_cow::kAngry);
    co_await PlayAndWait(Sprite_boss, Sprite_cow::kReady);
    BoardHooks::Current().PlaySound("boss_strike", 0);
    const GameTables& tables = DataManager::Get().tables;
    for (const LevelObject& skill : LevelManager::Get().ObjWolfSkill) {
        const bool piece = tables.dDataGameObj.Has(skill.key);
        const bool cover = !piece && tables.dDataGameTop.Has(skill.key);
        if (!piece && !cover) {
            engine::Log("level lv" + std::to_string(LevelManager::Get().iLevelIndex) +
                        ": boss skill '" + engine::QuoteInput(skill.key) +
                        "' is neither a piece nor a cover; skipped");
            continue;
        }
        for (const BoardCell& cell : PickWolfCells(GetSwitchSkillPos_White_List(), skill.value,
                                                   DataManager::Get().random)) {
            if (piece) {
                TurnInto(cell.row, cell.col, skill.key);
            } else if (TopSpawner::spawn != nullptr) {
                TopSpawner::spawn->NewTop(cell.row, cell.col, skill.key);
            }
        }
    }
    isWolfSkill = false;
    isWolfAttacking = false;
    // The board the boss left may have no move.
    if (RemoveControlle::Controlle != nullptr && isCanUseSkill(true)) {
        RemoveControlle::Controlle->CheckStalemateGoIEnumerator(true);
    }
}

}  // namespace bonbon
