// The area bomb and the small plus and X shapes.
#include <cstdlib>

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/RemoveControlle.h"
#include "board/SkillController.h"
#include "board/SkillEffectView.h"
#include "engine/Runtime.h"

namespace bonbon {
namespace {

constexpr float kJolt = 0.15f;  // units an outer piece of an area bomb is pushed away
// Length of one leg; out and back take 0.5 s together.
constexpr double kJoltSeconds = 0.25;

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// Pushes a piece away from the origin and back; it counts as moving meanwhile.
void Jolt(CandyObj& piece, int dr, int dc) {
    piece.candy.State = CandyState::MOVING;
    // The delay equals both legs of the tween, 2 x 0.25 s. It is started before the node check
    // below, so a piece without a node also returns to rest.
    piece.After(2 * kJoltSeconds, [&piece] {
        // Something else may have changed the state during the push, for instance a removal; that
        // newer state must not be overwritten with NONE.
        if (piece.candy.State != CandyState::MOVING) return;
        piece.candy.State = CandyState::NONE;
        // Back at rest without a landing: it may complete a line.
        RemoveControlle::NoteChangedAt(piece.candy.row, piece.candy.col);
    });
    engine::Node* node = piece.GetNode();
    if (node == nullptr) return;
    const engine::Vec2 home = node->Position();
    // Only the direction of the offset counts, not its size: a piece at dr = 1, dc = -2 moves 0.15
    // up and 0.15 left, one at dc = 0 moves only vertically.
    const engine::Vec2 out{home.x + kJolt * static_cast<float>(Sign(dc)),
                           home.y + kJolt * static_cast<float>(Sign(dr))};
    engine::Runtime::Current()
        .Tweens()
        .Sequence(*node)
        .AppendMove(out, kJoltSeconds, engine::Ease::OutQuad)
        .AppendMove(home, kJoltSeconds, engine::Ease::InQuad)
        .SetOwner(&piece);
}

}  // namespace

// The mark and the colour letter are set before Destroy, so they are in place when the removal
// starts.
void SkillController::Hit(CandyObj& piece, int colour) {
    piece.candy.isSkillRemove = true;
    piece.removeBySkillKey = ColourLetter(colour);
    piece.Destroy();
}

// State is tested at the moment of the hit, not when the piece was collected. A piece that left
// rest in between earns 0 and adds nothing to the combo.
int SkillController::TakeAtRest(CandyObj& piece, int colour) {
    if (piece.candy.State != CandyState::NONE || piece.candy.isProtect) return 0;
    Hit(piece, colour);
    BoardHooks::Current().KillCandyCombo(iSkillKillCandy);
    return iSkillKillCandy;
}

// Works in three passes: collect the inner pieces, jolt the ring, then remove what was collected.
// The ring is thus read before any Destroy of this blast can change the board around it.
void SkillController::PDestroyL(int row, int col, int _candyType, bool islaying) {
    const int colour = EffectColourAt(row, col, _candyType);
    effects::Blast(row, col, 3.0f);
    std::vector<CandyObj*> inner;
    bool laying = islaying;
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = col - 1; c <= col + 1; ++c) {
            if ((r == row && c == col) || !SweepTakes(r, c)) continue;
            CandyObj* piece = LivePieceAt(r, c);
            inner.push_back(piece);
            if (laying) {
                piece->candy.islaying = true;
                laying = isCanLaying(r, c);
            }
            // Ends the current row only: cells further right in it are not collected, while the
            // next row is still scanned.
            if (piece->specialtype == "400") break;
        }
    }
    // The outer ring is only shaken, up to the first piece that is not at rest.
    bool jolting = true;
    // Scans a 5 x 5 square and skips its inner 3 x 3, which leaves 16 cells. The jolting flag sits
    // in both loop conditions because a break would leave only the inner loop.
    for (int r = row - 2; r <= row + 2 && jolting; ++r) {
        for (int c = col - 2; c <= col + 2 && jolting; ++c) {
            if ((std::abs(r - row) < 2 && std::abs(c - col) < 2) || !CheckRemove(r, c)) continue;
            CandyObj* piece = LivePieceAt(r, c);
            if (islaying && isCanLaying(r, c)) piece->candy.islaying = true;
            jolting = piece->candy.State == CandyState::NONE;
            if (jolting) Jolt(*piece, r - row, c - col);
        }
    }
    int total = 0;
    for (CandyObj* piece : inner)
        total += TakeAtRest(*piece, colour);
    ShowScore(row, col, total, colour);
}

void SkillController::PDestroySmallX(int row, int col, int _candyType, bool islaying) {
    const int colour = EffectColourAt(row, col, _candyType);
    effects::Blast(row, col, 2.0f);
    int index = 0;
    int total = 0;
    const int at[4][2] = {
        {row - 1, col - 1}, {row - 1, col + 1}, {row + 1, col - 1}, {row + 1, col + 1}};
    for (const auto& cell : at) {
        if (!CheckRemove(cell[0], cell[1])) continue;
        CandyObj* piece = LivePieceAt(cell[0], cell[1]);
        // Numbers run over the pieces that pass CheckRemove, so an empty corner leaves no gap:
        // with three pieces they are 1, 2 and 3. Each is set before the hit, since the removal is
        // staggered by it.
        piece->candy.RemoveIndex = static_cast<float>(++index);
        if (islaying && isCanLaying(cell[0], cell[1])) piece->candy.islaying = true;
        total += TakeAtRest(*piece, colour);
    }
    ShowScore(row, col, total, colour);
}

void SkillController::PDestroyCL(int row, int col, int _candyType, bool islaying) {
    const int colour = EffectColourAt(row, col, _candyType);
    effects::Blast(row, col, 2.0f);
    int index = 0;
    const int at[4][2] = {{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}};
    for (const auto& cell : at) {
        if (!CheckRemove(cell[0], cell[1])) continue;
        CandyObj* piece = LivePieceAt(cell[0], cell[1]);
        // Tested before numbering, so a piece in motion uses up no wave. Unlike the X shape, this
        // one reports neither a score nor a combo.
        if (piece->candy.State != CandyState::NONE) continue;
        piece->candy.RemoveIndex = static_cast<float>(++index);
        if (islaying && isCanLaying(cell[0], cell[1])) piece->candy.islaying = true;
        if (!piece->candy.isProtect) Hit(*piece, colour);
    }
}

}  // namespace bonbon
