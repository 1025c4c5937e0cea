// What each booster does to the board once fired, with its waits. Every effect records its
// target when it fires and touches a piece only while it still exists; each one counts itself
// as running until its last step, so the board is not at rest before it has handed back.
#include <algorithm>

#include "board/BoardHooks.h"
#include "board/BoosterBoardCalls.h"
#include "board/BoosterView.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GameLogicDriver.h"
#include "board/GribSpawner.h"
#include "board/LevelManager.h"
#include "board/SkillLevel.h"
#include "core/DataManager.h"
#include "engine/Runtime.h"

namespace bonbon {
namespace {

// The figures' "use" motions: the moment the booster acts and the end of the motion, in seconds
// after the figure shows.
constexpr double kSpoonUse = 0.45;
constexpr double kSpoonEnd = 0.7;
constexpr double kDropperUse = 0.5;
constexpr double kCreamEnd = 0.7;

constexpr double kDropperPulseSeconds = 1.1;  // the aimed piece pulses, then the drops fly
constexpr double kDropGap = 0.03;
constexpr double kDropFlight = 1.0;
constexpr double kDropToRemoval = 0.2;
constexpr double kDropperLastWait = 0.5;
constexpr double kBrushWait = 0.8;
constexpr float kBrushStagger = 2.5f;  // RemoveIndex units (0.05 s) between a sweep's pieces
constexpr double kBrushStepSeconds = 0.125;
constexpr double kCreamHandBack = 2.0;

// False as well when the barrier grid does not exist yet or the cell holds no barrier, so callers
// need no check of their own.
bool FloorTileAt(int row, int col) {
    if (GribSpawner::spawn == nullptr) return false;
    const auto& barrier = GribSpawner::spawn->BarrierArray.At(row, col);
    return barrier != nullptr && barrier->Key == "PDB";
}

// True for "bgs" followed by one or more digits and nothing else: "bgs1" and "bgs12" pass, while
// "bgs" alone fails on its length and "bgs1a" on its last character.
bool ChainSegment(const std::string& key) {
    if (key.size() < 4 || key.compare(0, 3, "bgs") != 0) return false;
    return std::all_of(key.begin() + 3, key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Prefers the node's position, so a splash or a drop meets a piece that is still moving; the
// cell's own position serves only when the piece has no node.
engine::Vec2 PlaceOf(const CandyObj& piece) {
    const engine::Node* node = piece.GetNode();
    return node != nullptr ? node->Position()
                           : GetPositionByRowCol(piece.candy.row, piece.candy.col);
}

// The aimed piece's pulse before the dropper's drops fly: up and down in 0.1 s steps, a swell
// to 2.0 and back to 1 from 1.3 s.
void Pulse(CandyObj& piece) {
    engine::Node* node = piece.GetNode();
    if (node == nullptr) return;
    node->SetSorting(node->Layer(), 6);
    engine::Tween& pulse = engine::Runtime::Current().Tweens().Sequence(*node);
    for (float scale : {0.9f, 1.1f, 1.0f, 1.2f, 1.1f, 1.3f, 1.2f, 1.4f, 1.3f})
        pulse.AppendScale({scale, scale}, 0.1);
    // The nine steps above take 0.9 s and this swell 0.2 s, so the piece is at its largest after
    // 1.1 s. That is kDropperPulseSeconds, the moment the drops start; a change to the steps needs
    // the same change there.
    pulse.AppendScale({2.0f, 2.0f}, 0.2, engine::Ease::OutSine)
        .AppendInterval(0.2)
        .AppendScale({1.0f, 1.0f}, 2.0)
        .SetOwner(&piece);
}

}  // namespace

// The figure and the closing of the booster come at once, while the hit itself waits in the
// routine until the spoon's motion reaches kSpoonUse.
void SkillLevel::Spoon(const Target& target) {
    EffectBegins();
    const double motion = kSpoonEnd;
    engine::Handle<engine::Node> figure =
        booster_view::Figure(*this, FigureRoot(), Put_SkillType::skill_spoon,
                             target.finger + engine::Vec2{0, 1.0f}, motion);
    CloseSkill();
    // The lambda captures nothing and takes all it needs as parameters by value. Parameters are
    // copied into the coroutine's frame and survive its waits; captures would live in the lambda
    // object, which is gone after this statement, and the reference to target may not outlast the
    // call.
    StartRoutine([](SkillLevel* self, Target target,
                    engine::Handle<engine::Node> figure) -> engine::Routine {
        co_await engine::WaitSeconds{booster_view::kFigureHidden + kSpoonUse};
        BoardHooks& hooks = BoardHooks::Current();
        hooks.SetChallenge("useskill", 1);
        hooks.PlaySound("item_spoon", 0);
        // If the piece vanished during the wait, the splash, score and removal are skipped, but
        // the steps below still run, so the figure goes and the running count is given back.
        if (CandyObj* piece = target.piece.Get()) {
            booster_view::Splash(*self, self->FigureRoot(), PlaceOf(*piece));
            // The bubble reads the cell and the type from the piece, so it has to come before
            // Destroy.
            hooks.CreateScoreBubble(piece->candy.row, piece->candy.col, iCandyBase,
                                    piece->candy.CandyType);
            piece->Destroy();
        }
        self->HandBack();
        // The rest of the motion, 0.7 - 0.45 = 0.25 s, plays out before the figure is taken away.
        co_await engine::WaitSeconds{kSpoonEnd - kSpoonUse};
        booster_view::Remove(figure);
        self->HandBack();
        self->EffectEnds();
    }(this, target, figure));
}

void SkillLevel::Dropper(const Target& target) {
    EffectBegins();
    // DropperFlyCandy starts each drop from this member rather than from its target, so it must be
    // set before the routine gets that far.
    oldSkillClick = target.finger;
    engine::Handle<engine::Node> figure =
        booster_view::Figure(*this, FigureRoot(), Put_SkillType::skill_dropper,
                             target.finger + engine::Vec2{0, 0.8f}, kDropperUse + 0.3);
    CloseSkill();
    BoardHooks::Current().PlaySound("item_straw", 0);
    StartRoutine([](SkillLevel* self, Target target,
                    engine::Handle<engine::Node> figure) -> engine::Routine {
        co_await engine::WaitSeconds{booster_view::kFigureHidden + kDropperUse};
        if (CandyObj* piece = target.piece.Get()) Pulse(*piece);
        self->HideAllSkillBg();
        co_await engine::WaitSeconds{kDropperPulseSeconds};
        // Awaited, not started on its own, so that the EffectEnds below comes only after the aimed
        // piece has been dealt with.
        co_await self->DropperFlyCandy(target, figure);
        self->EffectEnds();
    }(this, target, figure));
}

// Works in two passes: first it collects handles to the matching pieces, then it sends a drop to
// one after the other. The waits between drops let the board change, so raw pointers or a walk of
// the live grid could not be kept across them. The aimed piece is left out of the list and goes
// last.
engine::Routine SkillLevel::DropperFlyCandy(Target target, engine::Handle<engine::Node> figure) {
    // Read once for the aimed cell and then applied to each piece taken, whatever lies under that
    // piece's own cell.
    const bool laying = FloorTileAt(target.row, target.col);
    int sum = 0;
    std::vector<engine::Handle<CandyObj>> taken;
    ForEachDropperTarget(target.key, [&](CandyObj& piece) {
        if (piece.GetHandle<CandyObj>() != target.piece)
            taken.push_back(piece.GetHandle<CandyObj>());
    });
    for (const engine::Handle<CandyObj>& handle : taken) {
        co_await engine::WaitSeconds{kDropGap};
        CandyObj* piece = handle.Get();
        if (piece == nullptr) continue;
        booster_view::Drop(*this, FigureRoot(), oldSkillClick, PlaceOf(*piece), target.colour,
                           kDropFlight);
        // Scored at launch, not at landing, so the sum is complete when the loop ends and the
        // bubble can appear while drops are still in the air.
        sum += iCandyBase;
        BoardHooks::Current().KillOneCandy();
        // Each drop is counted separately because it can outlast this routine. With ten pieces the
        // last drop leaves at 0.3 s and its piece goes at 1.5 s, while the aimed piece goes at
        // about 0.8 s. Without this count the board could seem at rest in between.
        EffectBegins();
        StartRoutine([](SkillLevel* self, engine::Handle<CandyObj> handle, bool laying,
                        int colour) -> engine::Routine {
            co_await engine::WaitSeconds{kDropFlight};
            if (CandyObj* piece = handle.Get()) {
                booster_view::Jam(*self, self->FigureRoot(), PlaceOf(*piece), colour);
                if (laying) piece->candy.islaying = true;
            }
            // The piece stays under the jam for this moment; the handle is resolved again
            // afterwards because the piece may have gone meanwhile.
            co_await engine::WaitSeconds{kDropToRemoval};
            if (CandyObj* piece = handle.Get()) piece->Destroy();
            self->EffectEnds();
        }(this, handle, laying, target.colour));
    }
    BoardHooks::Current().CreateScoreBubble(target.row, target.col, sum, target.colour);
    booster_view::Remove(figure);
    co_await engine::WaitSeconds{kDropperLastWait};
    if (CandyObj* piece = target.piece.Get()) {
        if (laying) piece->candy.islaying = true;
        piece->Destroy();
    }
    HandBack();
}

// Only draws the two brushes and starts the two sweeps; the pieces are taken by KillCandy_Cross,
// once for the row and once for the column.
void SkillLevel::Brush(const Target& target) {
    const Size size = LevelManager::Get().GribVisibleSize;
    // The brushes run from just outside the first piece of the line to just outside the last.
    int left = -1, right = -1, bottom = -1, top = -1;
    // Gaps inside the line do not matter, since only the first and the last live piece set its
    // ends.
    for (int c = 0; c < size.width; ++c) {
        if (LivePieceAt(target.row, c) == nullptr) continue;
        if (left < 0) left = c;
        right = c;
    }
    for (int r = 0; r < size.height; ++r) {
        if (LivePieceAt(r, target.col) == nullptr) continue;
        if (bottom < 0) bottom = r;
        top = r;
    }
    const engine::Vec2 cell = GetPositionByRowCol(target.row, target.col);
    const engine::Vec2 rowFrom{GetPositionByRowCol(0, left).x - kCandySzie, cell.y};
    const engine::Vec2 rowTo{GetPositionByRowCol(0, right).x + kCandySzie, cell.y};
    const engine::Vec2 colFrom{cell.x, GetPositionByRowCol(top, 0).y + kCandySzie};
    const engine::Vec2 colTo{cell.x, GetPositionByRowCol(bottom, 0).y - kCandySzie};
    // With live pieces from column 2 to column 7 the brush covers 7 - 2 + 2 = 7 steps, the 2 being
    // the extra cell at each end, and takes 7 * 0.125 = 0.875 s. The delay kBrushWait is the same
    // one the sweeps wait for, so both begin together.
    booster_view::BrushPass(*this, FigureRoot(), rowFrom, rowTo, kBrushWait,
                            kBrushStepSeconds * (right - left + 2));
    booster_view::BrushPass(*this, FigureRoot(), colFrom, colTo, kBrushWait,
                            kBrushStepSeconds * (top - bottom + 2));
    HideAllSkillBg();
    // One count for each sweep, because each KillCandy_Cross gives back exactly one at its end.
    EffectBegins();
    StartRoutine(KillCandy_Cross(target, true));
    EffectBegins();
    StartRoutine(KillCandy_Cross(target, false));
    CloseSkill();
}

// Takes the target by value, as the coroutine runs on after Brush has returned. After the wait the
// whole line is handled in one go without another pause; the visible sweep comes from the delay
// written into each piece.
engine::Routine SkillLevel::KillCandy_Cross(Target target, bool horizontal) {
    co_await engine::WaitSeconds{kBrushWait};
    const bool laying = FloorTileAt(target.row, target.col);
    const Size size = LevelManager::Get().GribVisibleSize;
    BoardHooks& hooks = BoardHooks::Current();
    int taken = 0;
    int sum = 0;
    const int cells = horizontal ? size.width : size.height;
    for (int i = 0; i < cells; ++i) {
        const int row = horizontal ? target.row : i;
        const int col = horizontal ? i : target.col;
        CandyObj* piece = LivePieceAt(row, col);
        if (piece == nullptr || piece->candy.Key == "GDFSQ") continue;
        if (ChainSegment(piece->candy.Key)) {
            SweepLockCover(row, col);  // the segment stays; its lock takes the hit
            continue;
        }
        // The floor mark and the delay are written before Destroy, so the removal starts with both
        // in place.
        if (laying) piece->candy.islaying = true;
        // Counts the pieces taken, not the cells passed: the first three get 0, 2.5 and 5, which
        // is 0, 0.125 and 0.25 s. Empty cells and skipped pieces use up no delay.
        piece->candy.RemoveIndex = kBrushStagger * static_cast<float>(taken++);
        SetCellTip(row, col, false);
        piece->Destroy();
        sum += iCandyBase;
        hooks.KillOneCandy();
    }
    DataManager::Get().board.bSkillIng = false;
    // The aimed cell may still hold a piece, for instance a chain segment that stayed; the bubble
    // then takes that piece's type, otherwise the colour recorded at firing.
    const CandyObj* still = LivePieceAt(target.row, target.col);
    hooks.CreateScoreBubble(target.row, target.col, sum,
                            still != nullptr ? still->candy.CandyType : target.colour);
    EffectEnds();
}

// The booster is paid for only on the path that reaches DelSkillConut; each earlier return closes
// it without a charge.
void SkillLevel::Shuffle() {
    BoardRunState& board = DataManager::Get().board;
    const Put_SkillType kind = Put_SkillType::skill_xipai;
    if (LevelManager::Get().iNowMove < 1) {
        // No move left to play after a shuffle: level play's out-of-moves check runs instead.
        board.bSkillIng = false;
        StartBoardShuffle();
        CloseSkill();
        return;
    }
    // A shuffle that would give up on a busy board must not have been paid for, nor one fired
    // while a shuffle is still dealing or guarding the board: two would deal the same pieces.
    if (!BoardAtRest() || BoardHooks::Current().isRestChange()) {
        board.bSkillIng = false;
        CloseSkill();
        return;
    }
    // Set before the shuffle starts and taken back here only if the start is refused.
    board.bSkillIng = true;
    if (!StartBoardShuffle()) {
        board.bSkillIng = false;
        CloseSkill();
        return;
    }
    // Must stay after the successful start, or a refused shuffle would cost the player a booster.
    DelSkillConut(kind);
    CloseSkill();
}

// Unlike the other aimed boosters it removes nothing: the aimed piece is turned into a special one
// and stays on the board.
void SkillLevel::Cream(const Target& target) {
    EffectBegins();
    engine::Handle<engine::Node> figure =
        booster_view::Figure(*this, FigureRoot(), Put_SkillType::skill_cream,
                             target.finger + engine::Vec2{0, 0.8f}, kCreamEnd);
    CloseSkill();
    BoardHooks::Current().PlaySound("item_spray", 0);
    StartRoutine([](SkillLevel* self, Target target,
                    engine::Handle<engine::Node> figure) -> engine::Routine {
        co_await engine::WaitSeconds{booster_view::kFigureHidden + kCreamEnd};
        if (CandyObj* piece = target.piece.Get()) {
            booster_view::Splash(*self, self->FigureRoot(), PlaceOf(*piece));
            // The random kind is drawn only when the piece still exists, so a vanished target uses
            // no number from the board's random sequence.
            piece->ChangeToSkill_daoju(GetRSkill(DataManager::Get().random), true, false);
            if (engine::Node* node = piece->GetNode()) {
                engine::Runtime::Current()
                    .Tweens()
                    .Sequence(*node)
                    .AppendScale({1.2f, 1.2f}, 0.3)
                    .AppendScale({1.0f, 1.0f}, 0.3)
                    .SetOwner(piece);
            }
        }
        booster_view::Remove(figure);
        self->bskill_spoon_Switch = false;
        // Long enough for the 0.3 + 0.3 s scale motion above to finish before the board is
        // released.
        co_await engine::WaitSeconds{kCreamHandBack};
        DataManager::Get().board.bSkillIng = false;
        self->EffectEnds();
    }(this, target, figure));
}

}  // namespace bonbon
