/*
 * Runs the chosen boosters as timed routines, started together by the constructor with staggered
 * delays, next to one that releases the play lock. A placement routine wakes, clears its choice
 * flag, checks the stock, has the view draw the flight if there is one, and waits it out. Only
 * then does it spend the booster and change the moves or the board, so a booster that cannot land
 * costs nothing. The waits run without a view too, which keeps the timing the same.
 */
#include "play/PreLevelBoosters.h"

#include <string>

#include "board/BoardQueries.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/LevelManager.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "play/PassLevel.h"
#include "play/PreLevelBoosterView.h"
#include "profile/UserManager.h"

namespace bonbon {
namespace {

using profile::UserManager;

using View = PreLevelBoosterView;

// Works by offset from play1, so it relies on the enumerators following play1 in booster order: k
// = 3 gives play1 + 2.
Put_SkillType KindOf(int k) {
    return static_cast<Put_SkillType>(static_cast<int>(Put_SkillType::play1) + k - 1);
}

// A key absent from the table counts as 100, above the limits of 5 and 6 tested below, so an
// unknown piece fails both checks.
int ColourType(const CandyObj& piece) {
    const auto& objects = DataManager::Get().tables.dDataGameObj;
    return objects.Has(piece.candy.Key) ? objects.Int(piece.candy.Key, "type") : 100;
}

// A piece a placed booster may land on: not a wheel or a frozen piece, one of the first five
// colours.
bool Placeable(const CandyObj* piece) {
    return piece != nullptr && piece->candy.Key != "FM" && piece->candy.Key != "QP" &&
           ColourType(*piece) <= 5;
}

bool OnBoard(int row, int col) {
    const Size size = LevelManager::Get().GribVisibleSize;
    return row >= 0 && col >= 0 && row < size.height && col < size.width;
}

// The colour bomb's usable cell: on the board and under a cover, or a placeable piece on a cell.
bool BombUsable(int row, int col) {
    // Must come first: the neighbour probes in ColourBombCandidates pass rows and columns one step
    // outside the board.
    if (!OnBoard(row, col)) return false;
    return CoverRecordAt(row, col) != nullptr ||
           (HasCell(row, col) && Placeable(LivePieceAt(row, col)));
}

// Only a plain resting piece takes the special: no special yet, not moving or being removed.
bool PlainResting(const CandyObj* piece) {
    return piece != nullptr && piece->candy.skillType == SkillType::NONE &&
           piece->candy.State == CandyState::NONE && ColourType(*piece) <= 6;
}

// Candidate r of n: the last one is picked only when it is the only one.
BoardCell Pick(const std::vector<BoardCell>& cells) {
    const int r = DataManager::Get().random.Range(0, static_cast<int>(cells.size()) - 1);
    return cells[static_cast<size_t>(r)];
}

}  // namespace

PreLevelBoosters::PreLevelBoosters() {
    action = this;
    PreLevelChoice& choice = DataManager::Get().preLevel;
    const bool moves = choice.bSelectPlaySkill1, striped = choice.bSelectPlaySkill2,
               bomb = choice.bSelectPlaySkill3;
    choice.bplayGameSkill = true;
    // The lock time is a sum of its own, not taken from delayTime: all three choices give 3.5 + 3
    // + 3 = 9.5 s, none gives 0.5 s.
    StartRoutine(Unlock((bomb ? 3.5 : 0.5) + (striped ? 3.0 : 0.0) + (moves ? 3.0 : 0.0)));
    if (moves) delayTime += 2.0;
    // Each routine gets the running total by value, so later additions do not move it: with only
    // the bomb chosen the delays are 2, 2.1 and 2.1 s. Unchosen boosters get a routine as well,
    // which ends at its flag check.
    placements_.push_back(StartRoutine(AddMoves(delayTime)));
    if (bomb) delayTime += 0.1;
    placements_.push_back(StartRoutine(Place(delayTime, 3)));
    if (striped) delayTime += 2.0;
    placements_.push_back(StartRoutine(Place(delayTime, 2)));
}

bool PreLevelBoosters::Done() const {
    // Unlock is not in this list, so the result can be true while bplayGameSkill is still set.
    for (engine::RoutineId id : placements_)
        if (IsRoutineRunning(id)) return false;
    return true;
}

PreLevelBoosters::~PreLevelBoosters() {
    // An instance that is no longer the current one leaves both the pointer and the lock to its
    // successor.
    if (action != this) return;
    action = nullptr;
    DataManager::Get().preLevel.bplayGameSkill = false;
}

engine::Routine PreLevelBoosters::Unlock(double seconds) {
    co_await engine::WaitSeconds(seconds);
    DataManager::Get().preLevel.bplayGameSkill = false;
}

engine::Routine PreLevelBoosters::AddMoves(double delay) {
    co_await engine::WaitSeconds(delay);
    bool& chosen = DataManager::Get().preLevel.bSelectPlaySkill1;
    if (!chosen) co_return;
    // Cleared before the stock check, so a skipped booster does not stay chosen.
    chosen = false;
    if (UserManager::getSkill(Put_SkillType::play1) < 1) co_return;
    // The banner springs up, then a star carries the moves to the counter.
    if (View* view = View::action) view->ShowMovesBanner();
    co_await engine::WaitSeconds(View::kBannerSeconds);
    // Read afresh after the wait, because the view may have gone while this routine slept.
    if (View* view = View::action) view->FlyMovesStar();
    co_await engine::WaitSeconds(View::kFlightSeconds);
    // Spent when its moves arrive, in the same step, or not at all.
    if (!UserManager::DelSkillConut(Put_SkillType::play1)) co_return;
    LevelManager& level = LevelManager::Get();
    level.ilevelMove += 5;
    level.ifiveadd = 1;
    level.iNowMove += 5;
    if (PassLevel::action != nullptr) PassLevel::action->SetMovesView(level.iNowMove, 0.0);
}

engine::Routine PreLevelBoosters::Place(double delay, int k) {
    co_await engine::WaitSeconds(delay);
    bool& chosen = DataManager::Get().preLevel.Of(k);
    if (!chosen) co_return;
    chosen = false;
    if (UserManager::getSkill(KindOf(k)) < 1) co_return;
    const std::vector<BoardCell> cells = k == 3 ? ColourBombCandidates() : StripedCandidates();
    // Pick indexes its list unchecked, so an empty one has to end here, before anything is spent.
    if (cells.empty()) co_return;
    const BoardCell cell = Pick(cells);
    SkillType kind = SkillType::C_SKILL;
    if (k == 2) {
        kind = DataManager::Get().random.Range(0, 1000) < 500 ? SkillType::H_SKILL
                                                              : SkillType::V_SKILL;
    }
    if (View* view = View::action) {
        const CandyObj* target = LivePieceAt(cell.row, cell.col);
        // A bomb's cell may be a covered one with no live piece, hence the fallback key.
        view->FlyPiece(cell, kind, target != nullptr ? target->candy.Key : "A");
    }
    co_await engine::WaitSeconds(View::kFlightSeconds);
    // Looked up again rather than kept across the flight: in those 0.8 s the piece may have been
    // removed or replaced.
    CandyObj* piece = LivePieceAt(cell.row, cell.col);
    // The order matters: the stock is reduced only once the piece is known to take the special,
    // and a failed deduction leaves the piece unchanged.
    if (!PlainResting(piece) || !UserManager::DelSkillConut(KindOf(k))) co_return;
    piece->ChangeToSkill(kind, false, false, false);
}

std::vector<BoardCell> PreLevelBoosters::StripedCandidates() {
    std::vector<BoardCell> cells;
    const Size size = LevelManager::Get().GribVisibleSize;
    for (int row = 0; row < size.height; ++row) {
        for (int col = 0; col < size.width; ++col) {
            // Unlike the bomb's test, a cover rules the cell out here.
            if (CoverRecordAt(row, col) == nullptr && HasCell(row, col) &&
                Placeable(LivePieceAt(row, col)))
                cells.push_back({row, col});
        }
    }
    return cells;
}

std::vector<BoardCell> PreLevelBoosters::ColourBombCandidates() {
    std::vector<BoardCell> cells;
    const Size size = LevelManager::Get().GribVisibleSize;
    for (int row = 0; row < size.height; ++row) {
        for (int col = 0; col < size.width; ++col) {
            if (!BombUsable(row, col)) continue;
            // A usable cell also needs a usable neighbour above, below or beside it; an isolated
            // one is dropped.
            if (BombUsable(row + 1, col) || BombUsable(row - 1, col) || BombUsable(row, col + 1) ||
                BombUsable(row, col - 1))
                cells.push_back({row, col});
        }
    }
    return cells;
}

}  // namespace bonbon
