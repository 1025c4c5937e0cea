// The fleas' own moves: the after-move jump of a flea and the split of a big flea.
#include <vector>

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/LayerView.h"
#include "board/SkillEffectView.h"
#include "board/TopObj.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"
#include "core/OrientationType.h"

namespace bonbon {
namespace {

constexpr double kSplitPoll = 0.1;
constexpr double kSplitFlight = 0.25;
constexpr double kSplitLanding = 0.5;
constexpr double kSplitSoundDelay = 0.3;

// The neighbours (below, above, left, right) a flea can land on: a plain colour piece without
// a special, and no cover.
std::vector<BoardCell> FreeNeighbours(int row, int col) {
    std::vector<BoardCell> free;
    for (OrientationType side : {OrientationType::Down, OrientationType::Up, OrientationType::Left,
                                 OrientationType::Right}) {
        const BoardCell at = GetOrientationTypePos({row, col}, side);
        const CandyObj* piece = LivePieceAt(at.row, at.col);
        if (piece == nullptr || piece->candy.CandyType < 1 || piece->candy.CandyType > 6 ||
            piece->candy.skillType != SkillType::NONE || CoverRecordAt(at.row, at.col) != nullptr)
            continue;
        free.push_back(at);
    }
    return free;
}

BoardCell TakeRandom(std::vector<BoardCell>& cells) {
    const int at = DataManager::Get().random.Range(0, static_cast<int>(cells.size()));
    const BoardCell picked = cells[static_cast<size_t>(at)];
    cells.erase(cells.begin() + at);
    return picked;
}

// A flea made at `to`, hidden and ignoring hits until it lands.
std::shared_ptr<Top> LandingFlea(int row, int col) {
    auto flea = TopSpawner::spawn->NewTop(row, col, "T");
    if (flea == nullptr) return nullptr;
    flea->LockTop = true;
    if (engine::Node* node = flea->node.Get()) node->SetVisible(false);
    return flea;
}

void Land(const std::shared_ptr<Top>& flea) {
    flea->LockTop = false;
    if (engine::Node* node = flea->node.Get()) node->SetVisible(true);
}

bool SplitMayStart() {
    BoardHooks& hooks = BoardHooks::Current();
    return hooks.isCanUseSkill(true) && !hooks.isWinFlag() && !hooks.isRestChange();
}

// Runs on TopSpawner, so the spawner outlives it; it counts itself in `splitsPending` until it
// ends (a won level ends it early).
engine::Routine Split(std::shared_ptr<Top> bigFlea, int num) {
    TopSpawner& owner = *TopSpawner::spawn;
    co_await engine::WaitSeconds{kSplitPoll};
    // A won level never hands the board back to a split: one still waiting gives up, or it
    // would hold the board busy for good.
    while (!SplitMayStart()) {
        if (BoardHooks::Current().isWinFlag()) {
            --owner.splitsPending;
            co_return;
        }
        co_await engine::WaitSeconds{kSplitPoll};
    }
    co_await engine::WaitSeconds{kSplitPoll};
    std::vector<BoardCell> free = FreeNeighbours(bigFlea->row, bigFlea->col);
    for (int i = 0; i < num && !free.empty(); ++i) {
        const BoardCell to = TakeRandom(free);
        owner.After(kSplitSoundDelay,
                    [] { BoardHooks::Current().PlaySound("flea_jump_to_break", 0); });
        auto flea = LandingFlea(to.row, to.col);
        if (flea == nullptr) continue;
        flea->noJump = true;
        effects::Fly(bigFlea->row, bigFlea->col, to.row, to.col, "Pictures/top/T", 0, kSplitFlight);
        owner.After(kSplitLanding, [flea] { Land(flea); });
    }
    owner.Take(bigFlea);
    --owner.splitsPending;
}

}  // namespace

void TopObj::jump(std::shared_ptr<Top> top) {
    if (top == nullptr || (top->Key != "T" && top->Key != "T2")) return;
    if (top->noJump) {
        top->noJump = false;
        return;
    }
    if (top->isRemove || top->isJump || TopSpawner::spawn == nullptr) return;
    std::vector<BoardCell> free = FreeNeighbours(top->row, top->col);
    if (free.empty()) {
        top->isJump = false;
        return;
    }
    const BoardCell to = TakeRandom(free);
    BoardHooks::Current().PlaySound("flea_jump_to_candy", 0);
    top->isJump = true;
    auto moved = TopSpawner::spawn->NewTop(to.row, to.col, top->Key);
    if (moved == nullptr) {
        top->isJump = false;
        return;
    }
    moved->LockTop = true;
    if (engine::Node* node = moved->node.Get()) node->SetVisible(false);
    if (engine::Node* node = top->node.Get()) node->SetVisible(false);
    effects::Fly(top->row, top->col, to.row, to.col, layerview::CoverPicture(top->Key), kJumpDelay,
                 kJumpSeconds);
    TopSpawner::spawn->After(kJumpDelay + kJumpSeconds, [top, moved] {
        Land(moved);
        if (TopSpawner::spawn != nullptr) TopSpawner::spawn->Take(top);
    });
}

void TopObj::AddFlea1(std::shared_ptr<Top> bigFlea, int num) {
    if (bigFlea == nullptr || TopSpawner::spawn == nullptr) return;
    ++TopSpawner::spawn->splitsPending;
    TopSpawner::spawn->StartRoutine(Split(bigFlea, num));
}

}  // namespace bonbon
