// The won-level sequence of the level controller: the banner, the specials left on the board
// fired, the remaining moves turned into specials worth 3000 each and fired, the result saved
// (at the banner and, with every pop-up landed, at the end) and the win screen. One firing
// routine runs at a time; every step re-reads its cell, so a piece taken meanwhile is skipped.
// Gravity and matching run on the board's own beat (GameLogic) meanwhile; the loops only look.
#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardQueries.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/LevelManager.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "play/CalcScore.h"
#include "play/PassLevel.h"
#include "play/PlainPieces.h"
#include "play/SettleWatch.h"
#include "play/WinBanner.h"
#include "profile/UserManager.h"

namespace bonbon {
namespace {

constexpr double kStep = 0.1;         // seconds between the sequence's looks at the board
constexpr double kFireSpacing = 0.2;  // seconds between the first firing's specials
constexpr double kPopupWaitStep = 0.05;

bool Taken(const CandyObj& piece) {
    return piece.candy.State == CandyState::REMOVE || piece.candy.State == CandyState::REMOVING;
}

// The visible board, column by column, each column from row 0 upwards.
template <class Visit>
void EachCellByColumn(Visit visit) {
    const Size size = LevelManager::Get().GribVisibleSize;
    for (int col = 0; col < size.width; ++col) {
        for (int row = 0; row < size.height; ++row)
            visit(row, col);
    }
}

CandyObj* SpecialAt(int row, int col) {
    CandyObj* piece = LivePieceAt(row, col);
    if (piece == nullptr || piece->candy.skillType == SkillType::NONE || Taken(*piece)) {
        return nullptr;
    }
    return piece;
}

bool HaveSkill() {
    bool found = false;
    EachCellByColumn([&](int row, int col) {
        const CandyObj* piece = LivePieceAt(row, col);
        found = found || (piece != nullptr && piece->candy.skillType != SkillType::NONE);
    });
    return found;
}

int GridNumber() {
    int cells = 0;
    const Size size = LevelManager::Get().GribVisibleSize;
    for (int row = 0; row < size.height; ++row) {
        for (int col = 0; col < size.width; ++col)
            cells += HasCell(row, col) ? 1 : 0;
    }
    return cells;
}

// What the sequence's loops wait on: a change in any of it is progress.
SettleWatch::Signature BoardSignature(const PassLevel& level) {
    return {level.isCanUseSkill(true), HaveSkill(), LevelManager::Get().LevelScore,
            level.pendingScore};
}

}  // namespace

void PassLevel::Win() {
    if (isWinFlag()) return;
    DataManager::Get().board.isWinFlag = true;
    PlayCreaturesWin();
    // The banner shows for a while, saves the result and then lets the sequence start.
    GetRuntime().Spawn<WinBanner>();
    After(kBannerSeconds, [this] {
        SaveResult();
        LevelManager::Get().isPlayTipWinUI = true;
    });
    StartRoutine([](PassLevel* self) -> engine::Routine {
        while (!LevelManager::Get().isPlayTipWinUI)
            co_await engine::WaitSeconds(kStep);
        self->StartRoutine(self->PrepareKillSkill());
    }(this));
}

engine::Routine PassLevel::PrepareKillSkill() {
    SettleWatch watch("won-level sequence: the specials left");
    for (;;) {
        const bool rest = isCanUseSkill(true);
        const bool special = HaveSkill();
        if (rest && !special) break;
        if (rest && !firing_) StartRoutine(Fase_detonate());
        co_await engine::WaitSeconds(kStep);
        if (watch.Stuck(GetRuntime().Time(), BoardSignature(*this))) break;
    }
    StartRoutine(OverGameCalc());
}

engine::Routine PassLevel::Fase_detonate() {
    firing_ = true;
    co_await engine::WaitSeconds(0.001);
    const Size size = LevelManager::Get().GribVisibleSize;
    for (int col = 0; col < size.width; ++col) {
        for (int row = 0; row < size.height; ++row) {
            CandyObj* piece = SpecialAt(row, col);
            if (piece == nullptr) continue;
            CalcScore::ResetCombo();
            piece->Destroy();
            co_await engine::WaitSeconds(kFireSpacing);
        }
    }
    firing_ = false;
}

engine::Routine PassLevel::OverGameCalc() {
    co_await engine::WaitSeconds(0.5);
    const LevelManager& level = LevelManager::Get();
    const int iScore = level.LevelScore;
    const int iMove = level.iNowMove;
    std::vector<BoardCell> cells = GetSwitchSkillPos_White_List();
    engine::Random& random = DataManager::Get().random;
    for (int index = 0; index < iMove; ++index) {
        SetMovesView(iMove - 1 - index, index * static_cast<double>(winDelayTime));
        if (cells.empty()) break;
        // The last cell of the list is picked only when it is the only one left.
        const int r = random.Range(0, static_cast<int>(cells.size()) - 1);
        const BoardCell cell = cells[static_cast<size_t>(r)];
        cells.erase(cells.begin() + r);
        StartRoutine(WinChangeToSkill(cell.row, cell.col, GetRemainSkill(iScore, iMove), index));
    }
    StartRoutine(KillSkill(winDelayTime * iMove + 0.5));
}

engine::Routine PassLevel::WinChangeToSkill(int row, int col, SkillType skill, int index) {
    co_await engine::WaitSeconds(winDelayTime * index);
    CandyObj* piece = LivePieceAt(row, col);
    if (piece == nullptr || !PlainResting(*piece)) co_return;
    piece->ChangeToSkill(skill, false, true, true);
}

SkillType PassLevel::GetRemainSkill(int iScore, int iMove) {
    const LevelManager& level = LevelManager::Get();
    const bool striped = GridNumber() <= 50 ? iMove > 4 || iScore > level.levelMasteryScore2
                                            : iMove <= 4 && iScore <= level.levelMasteryScore1;
    if (!striped) return SkillType::C_5_SKILL;
    return DataManager::Get().random.Range(0, 100) < 50 ? SkillType::V_SKILL : SkillType::H_SKILL;
}

engine::Routine PassLevel::KillSkill(double time) {
    co_await engine::WaitSeconds(time);
    SettleWatch watch("won-level sequence: the final firing");
    for (;;) {
        const bool rest = isCanUseSkill(true);
        if (rest && !HaveSkill()) break;
        if (rest) {
            int order = 0;
            EachCellByColumn([&order](int row, int col) {
                CandyObj* piece = SpecialAt(row, col);
                if (piece == nullptr) return;
                CalcScore::ResetCombo();
                piece->candy.RemoveIndex = ++order;
                piece->Destroy();
            });
        }
        co_await engine::WaitSeconds(kStep);
        if (watch.Stuck(GetRuntime().Time(), BoardSignature(*this))) break;
    }
    // The stored best score is the one shown: every pop-up's second addition lands first.
    SettleWatch popups("won-level sequence: the last score pop-ups");
    while (pendingScore > 0 && !popups.Stuck(GetRuntime().Time(), BoardSignature(*this))) {
        co_await engine::WaitSeconds(kPopupWaitStep);
    }
    SaveResult();
    co_await engine::WaitSeconds(0.01);
    PlayWinAnim();
}

void PassLevel::SaveResult() {
    const LevelManager& level = LevelManager::Get();
    ++iResultSaves;
    profile::UserManager::SetLevelStarAndScore(std::max(DataManager::Get().board.iSelectNowLv, 1),
                                               level.iStarResult, level.LevelScore);
}

void PassLevel::PlayWinAnim() {
    FreeDropsID = profile::UserManager::open_skill() ? DataManager::Get().profile.FreeDropsID : 0;
    isWinSequenceOver = true;
    if (onWinScreen) onWinScreen();
}

}  // namespace bonbon
