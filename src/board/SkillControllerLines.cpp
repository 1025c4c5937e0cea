// Row and column sweeps, the triple lines and the diagonals.
#include <algorithm>
#include <cstdlib>

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GameLogic.h"
#include "board/LevelManager.h"
#include "board/SkillController.h"
#include "board/SkillEffectView.h"

namespace bonbon {
namespace {

constexpr double kSweepStep = 0.05;  // one cell further every RemoveIndex step
constexpr double kGrowSeconds = 0.6;
constexpr float kGrowScale = 1.5f;

int Height() {
    return LevelManager::Get().GribVisibleSize.height;
}
int Width() {
    return LevelManager::Get().GribVisibleSize.width;
}

// The check comes after the piece has been collected, so a "400" piece is itself taken and only
// shields what lies behind it on its arm.
bool StopsSweep(const CandyObj& piece) {
    return piece.specialtype == "400";
}

}  // namespace

// Works in two passes: both arms are walked first and their pieces gathered in `collected`, then
// each one is taken. The choice of pieces is therefore complete before the first TakeBySkill call
// changes anything. The origin is never in that list, so it adds nothing to the score.
void SkillController::RunSweep(int row, int col, int colour, bool horizontal, bool islaying,
                               bool showscore) {
    if (row < 0 || row >= Height() || col < 0 || col >= Width()) return;
    BoardHooks::Current().PlaySound("line_blast", 0);
    colour = EffectColourAt(row, col, colour);
    if (CandyObj* origin = LivePieceAt(row, col)) {
        if (islaying) origin->candy.islaying = true;
        // An origin that still carries a skill is left standing here; the branch is for
        // SkillType::NONE alone.
        if (origin->candy.skillType == SkillType::NONE) {
            // A plain piece in the origin (a booster's aim) goes at once.
            origin->candy.isSkillRemove = true;
            origin->Destroy();
        }
    }
    const int size = horizontal ? Width() : Height();
    const int from = horizontal ? col : row;
    std::vector<CandyObj*> collected;
    // Each arm starts with fresh `laying` and `k`, so what happens on one side has no influence on
    // the other.
    for (int dir : {-1, 1}) {
        bool laying = islaying;
        int k = 0;
        // Clamping keeps the arm on the board. An origin on the edge gives an empty arm: with from
        // 8 and size 9, last is 8 while `at` starts at 9, so the loop body is not entered.
        const int last = std::clamp(from + dir * kSweepReach, 0, size - 1);
        for (int at = from + dir; dir < 0 ? at >= last : at <= last; at += dir) {
            const int r = horizontal ? row : at;
            const int c = horizontal ? at : col;
            // A cell that is not taken is passed over without ending the arm. The piece is
            // dereferenced below without a null check, so SweepTakes may accept only cells that
            // hold a live piece.
            if (!SweepTakes(r, c)) continue;
            CandyObj* piece = LivePieceAt(r, c);
            piece->candy.RemoveIndex = static_cast<float>(++k);
            collected.push_back(piece);
            if (laying) {
                piece->candy.islaying = true;
                // Asked after the piece is marked: the piece on the first cell that refuses still
                // gets `islaying`, those beyond it do not.
                laying = isCanLaying(r, c);
            }
            if (StopsSweep(*piece)) break;
        }
    }
    // The time is for the whole board length, not for one arm: 9 cells give 0.45 s, and Sweep
    // scales that down to each beam.
    effects::Sweep(row, col, horizontal, kSweepReach, kSweepStep * size);
    int total = 0;
    for (CandyObj* piece : collected) {
        const int earned = TakeBySkill(*piece, colour);
        if (earned > 0) BoardHooks::Current().SkillKillOneCandy();
        total += earned;
    }
    if (showscore) ShowScore(row, col, total, colour);
}

void SkillController::PDestroyRow(int row, int col, int _candyType, bool isPlayEffect,
                                  bool islaying, bool showscore) {
    if (isPlayEffect) effects::Sparkle(row, col);
    RunSweep(row, col, _candyType, true, islaying, showscore);
}

void SkillController::PDestroyCollumn(int row, int col, int _candyType, bool isPlayEffect,
                                      bool islaying, bool showscore) {
    if (isPlayEffect) effects::Sparkle(row, col);
    RunSweep(row, col, _candyType, false, islaying, showscore);
}

// Runs the rows first, then the columns, each set after its own growing picture and wait. With
// both flags set the columns therefore start a second kGrowSeconds later, about 1.2 s in all.
engine::Routine SkillController::TripleLines(int row, int col, int colour, bool islaying, bool rows,
                                             bool columns) {
    colour = EffectColourAt(row, col, colour);
    const CandyObj* origin = LivePieceAt(row, col);
    // Copied before the first co_await, because the origin may be gone when the routine resumes;
    // `origin` must not be used after that point. With no live origin the name is empty and Grow
    // draws nothing, but the wait still passes.
    const std::string picture = origin != nullptr ? origin->PictureName() : std::string();
    for (bool horizontal : {true, false}) {
        if (horizontal ? !rows : !columns) continue;
        // The board is held in WAITREMOVE only while the picture grows. `action` is tested again
        // after the wait, since the game logic may have gone in the meantime.
        if (GameLogic::action != nullptr) GameLogic::action->mGameState = GameState::WAITREMOVE;
        auto big = effects::Grow(row, col, picture, kGrowScale, kGrowSeconds);
        co_await engine::WaitSeconds{kGrowSeconds};
        effects::Sparkle(row, col);
        if (GameLogic::action != nullptr) GameLogic::action->mGameState = GameState::NONE;
        // Only the first line that lies on the board shows its score. For a triple row at row 0, d
        // = -1 is skipped and row 0 itself becomes the first.
        bool first = true;
        for (int d = -1; d <= 1; ++d) {
            const int r = horizontal ? row + d : row;
            const int c = horizontal ? col : col + d;
            // On a board one or two cells high (wide) the lines outside it are skipped.
            if (r < 0 || r >= Height() || c < 0 || c >= Width()) continue;
            RunSweep(r, c, colour, horizontal, islaying, first);
            first = false;
        }
        effects::Remove(big);
    }
}

// Returns before any sweep has run: the lines go off once the routine's growing picture has had
// its time.
void SkillController::PDestroy3H(int row, int col, int _candyType, bool islaying) {
    StartRoutine(TripleLines(row, col, _candyType, islaying, true, false));
}

void SkillController::PDestroy3V(int row, int col, int _candyType, bool islaying) {
    StartRoutine(TripleLines(row, col, _candyType, islaying, false, true));
}

void SkillController::PDestroy3HV(int row, int col, int _candyType, bool islaying) {
    StartRoutine(TripleLines(row, col, _candyType, islaying, true, true));
}

// Takes the two diagonals through the cell by walking rows, not arms. As in RunSweep, gathering
// ends before taking begins. The origin's own row is not visited, so the origin is left to the
// caller.
void SkillController::PDestroyT(int row, int col, int _candyType, bool islaying, bool showscore) {
    const int colour = EffectColourAt(row, col, _candyType);
    effects::Sparkle(row, col);
    std::vector<CandyObj*> collected;
    auto visit = [&](int r) {
        // The distance in rows is also the distance in columns: from (4, 4), row 2 gives d = 2 and
        // columns 2 and 6. d is at least 1, so the two columns never coincide.
        const int d = std::abs(r - row);
        for (int c : {col - d, col + d}) {
            if (c < 0 || c >= Width() || !SweepTakes(r, c)) continue;
            CandyObj* piece = LivePieceAt(r, c);
            piece->candy.RemoveIndex = static_cast<float>(d);
            // Each cell is asked for itself here; unlike in RunSweep, a refusal nearer the origin
            // does not stop the marking further out.
            if (islaying && isCanLaying(r, c)) piece->candy.islaying = true;
            collected.push_back(piece);
        }
    };
    for (int r = row - 1; r >= std::max(row - kSweepReach, 0); --r)
        visit(r);
    for (int r = row + 1; r <= std::min(row + kSweepReach, Height() - 1); ++r)
        visit(r);
    int total = 0;
    for (CandyObj* piece : collected) {
        const int earned = TakeBySkill(*piece, colour);
        if (earned > 0) BoardHooks::Current().SkillKillOneCandy();
        total += earned;
        // The piece's cell is read after TakeBySkill, so the object has to outlast that call.
        effects::Flash(piece->candy.row, piece->candy.col);
    }
    if (showscore) ShowScore(row, col, total, colour);
}

}  // namespace bonbon
