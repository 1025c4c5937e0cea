// The colour-bomb family and the board clears of the colour-bomb pair and the wheel.
#include <algorithm>

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/LevelManager.h"
#include "board/SkillController.h"
#include "board/SkillEffectView.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"

namespace bonbon {
namespace {

constexpr double kBombShowSeconds = 1.6;
constexpr double kCollectSeconds = 1.2;
constexpr double kBallSeconds = 0.5;
// Added per ring of distance: a target three rings out is reached after 0.5 + 3 x 0.08 = 0.74 s.
constexpr double kBallSecondsPerRing = 0.08;
constexpr double kClearEndSeconds = 0.1;

int Height() {
    return LevelManager::Get().GribVisibleSize.height;
}
int Width() {
    return LevelManager::Get().GribVisibleSize.width;
}

// The special a colour combination turns a target into.
SkillType Converted(SkillType combination) {
    // NONE, the answer for a plain colour bomb, means the target keeps its kind and is simply
    // removed.
    switch (combination) {
        case SkillType::RANDOM_C_H_V_SKILL:
            return DataManager::Get().random.Range(1, 10) < 6 ? SkillType::V_SKILL
                                                              : SkillType::H_SKILL;
        case SkillType::T_C_SKILL:
            return SkillType::T_SKILL;
        case SkillType::L_C_SKILL:
            return SkillType::L_SKILL;
        default:
            return SkillType::NONE;
    }
}

bool CoverTakesEffects(int row, int col) {
    const std::string cover = TopSpawner::spawn ? TopSpawner::spawn->KeyAt(row, col) : "";
    return !cover.empty() && DataManager::Get().tables.dDataGameTop.Flag(cover, "iseffect");
}

// The ball reached its target: a target that went or changed meanwhile is passed over.
void BallArrived(engine::Handle<CandyObj> target, int row, int col, int type, SkillType skillType) {
    // The handle gives null once the piece is gone. Place and colour must still be those seen when
    // the ball left, otherwise another piece's cell would flash or the wrong piece would be
    // converted.
    CandyObj* piece = target.Get();
    if (piece == nullptr || piece->candy.row != row || piece->candy.col != col ||
        piece->candy.CandyType != type || piece->candy.State == CandyState::REMOVING ||
        piece->candy.State == CandyState::REMOVEEND) {
        return;
    }
    // Only a plain piece is converted; one that is already special keeps its own kind, and a cover
    // flagged "iseffect" prevents the change.
    if (piece->candy.skillType == SkillType::NONE && !CoverTakesEffects(row, col)) {
        const SkillType kind = Converted(skillType);
        if (kind != SkillType::NONE) {
            // The new kind is stored before ChangeCandyType, which draws from it. The flag set
            // with it tells the later collection to let the piece fire.
            piece->candy.skillType = kind;
            piece->candy.isChangToSkillByC = true;
            piece->ChangeCandyType(piece->candy.CandyType);  // shows the new special
        }
    }
    piece->candy.RemoveIndex = 1;
    effects::Flash(row, col);
}

}  // namespace

void SkillController::PDestroyC(int row, int col, int type, SkillType skillType, bool islaying) {
    StartRoutine(ColourRoutine(row, col, type, skillType, islaying));
}

// Runs in three stages: the glow for 1.6 s, the balls that mark and convert targets, and after
// another 1.2 s the collection. The board can change during the waits, so the collection tests the
// cells afresh instead of keeping a list of marked pieces.
engine::Routine SkillController::ColourRoutine(int row, int col, int type, SkillType skillType,
                                               bool islaying) {
    BoardHooks::Current().SetChallenge("usecai", 1);
    // Held as a handle because the bomb must be found again after both waits, and a raw pointer
    // could outlive it.
    engine::Handle<CandyObj> bomb;
    if (CandyObj* piece = LivePieceAt(row, col)) bomb = piece->GetHandle<CandyObj>();
    effects::Glow(row, col, "Pictures/candy/G", 1.4f, kBombShowSeconds + kCollectSeconds);
    co_await engine::WaitSeconds{kBombShowSeconds};

    // Each square covers the smaller ones again, and isSelectC keeps a piece from getting a second
    // ball. A piece is therefore met at its true distance: two rows and one column away means ring
    // 2 and a flight of 0.66 s.
    for (int ring = 0; ring <= kColourReach; ++ring) {
        for (int r = row - ring; r <= row + ring; ++r) {
            for (int c = col - ring; c <= col + ring; ++c) {
                if ((r == row && c == col) || !CheckRemove(r, c)) continue;
                CandyObj* piece = LivePieceAt(r, c);
                if (piece->candy.CandyType != type || piece->candy.isSelectC) continue;
                piece->candy.isSelectC = true;
                const double flight = kBallSeconds + kBallSecondsPerRing * ring;
                effects::Ball(row, col, r, c, flight);
                engine::Handle<CandyObj> target = piece->GetHandle<CandyObj>();
                After(flight, [target, r, c, type, skillType] {
                    BallArrived(target, r, c, type, skillType);
                });
            }
        }
    }
    co_await engine::WaitSeconds{kCollectSeconds};

    BoardHooks& hooks = BoardHooks::Current();
    int total = 0;
    int index = 0;
    // Clamped to the board and walked from the highest row down, right to left. On a board of
    // height 9 with the bomb in row 4, rows 8 to 0 are visited.
    for (int r = std::min(row + kColourReach, Height() - 1); r >= std::max(row - kColourReach, 0);
         --r) {
        for (int c = std::min(col + kColourReach, Width() - 1);
             c >= std::max(col - kColourReach, 0); --c) {
            if (!CheckRemove(r, c)) continue;
            CandyObj* piece = LivePieceAt(r, c);
            Candy& t = piece->candy;
            if (t.CandyType != type) continue;
            if (islaying && isCanLaying(r, c)) t.islaying = true;
            // Counted before the protection test, so a protected piece uses up a number and leaves
            // a gap in the waves.
            const int i = index++;
            if (t.isProtect) continue;
            t.isSelectC = false;
            if (t.isChangToSkillByC) {
                t.isChangToSkillByC = false;  // fires as its new kind when it goes
            } else {
                t.isSkillRemove = true;
                // Only a plain piece of an ordinary colour gets this mark; a special hit by the
                // bomb gets isSkillRemove alone.
                t.isSkillRemoveC = t.skillType == SkillType::NONE && t.CandyType <= 6;
            }
            // In a combination the pieces go one after another: the third match has i = 2 and gets
            // index 4. For the plain bomb the index is left alone, so pieces reached by a ball
            // keep the 1 set on arrival and go together.
            if (skillType != SkillType::C_SKILL) t.RemoveIndex = static_cast<float>(2 * i);
            piece->removeBySkillKey = ColourLetter(type);
            piece->Destroy();
            total += iSkillKillCandy;
            hooks.KillCandyCombo(iSkillKillCandy);
        }
    }
    ShowScore(row, col, total, type);

    // The bomb may have gone meanwhile (a scene change, a clear): then there is nothing to end.
    if (CandyObj* piece = bomb.Get()) {
        // Cleared first, so that FinishRemoval meets a plain piece and not a colour bomb.
        piece->candy.skillType = SkillType::NONE;
        piece->candy.isSkillRemove = true;
        piece->FinishRemoval();
    }
}

// The start block is the single cell, so the squares grow evenly around it; the 2 is the value
// reported for "usecai".
void SkillController::PDestroyCC(int row, int col, bool islaying) {
    effects::Blast(row, col, 6.0f);
    StartRoutine(ClearRoutine(row, row, col, col, row, col, islaying, 2));
}

// The start block is 2 x 2: for (5,3) it covers rows 4 to 5 and columns 3 to 4. The 0 keeps the
// wheel from reporting "usecai".
void SkillController::PDestroyQP(int row, int col, bool islaying) {
    effects::Blast(row, col, 6.0f);
    StartRoutine(ClearRoutine(row - 1, row, col, col + 1, row, col, islaying, 0));
}

// All squares are handled in one go, without waits between them. The growth seen on screen comes
// from RemoveIndex alone.
engine::Routine SkillController::ClearRoutine(int rowMin, int rowMax, int colMin, int colMax,
                                              int row, int col, bool islaying, int challenge) {
    BoardHooks& hooks = BoardHooks::Current();
    if (challenge > 0) hooks.SetChallenge("usecai", challenge);
    int total = 0;
    for (int ring = 0; ring <= kColourReach; ++ring) {
        for (int r = rowMin - ring; r <= rowMax + ring; ++r) {
            for (int c = colMin - ring; c <= colMax + ring; ++c) {
                // The cell the clear starts from is left out, so the piece that set it off is not
                // hit by its own effect.
                if ((r == row && c == col) || !CheckRemove(r, c)) continue;
                CandyObj* piece = LivePieceAt(r, c);
                Candy& t = piece->candy;
                // Three waves of 0.05 s make the 0.15 s per square: ring 2 gets index 6 and goes
                // after 0.3 s.
                t.RemoveIndex = static_cast<float>(3 * ring);
                if (islaying && isCanLaying(r, c)) t.islaying = true;
                t.skillType = SkillType::NONE;  // specials hit by a clear do not fire
                // Tested after the lines above, so a piece in motion is not removed but has
                // already lost its special.
                if (t.State != CandyState::NONE || t.isProtect) continue;
                t.isSkillRemove = true;
                piece->Destroy();
                total += iCandyBase;
                hooks.KillOneCandy();
            }
        }
    }
    // A clear has no colour of its own, so the number is shown in colour 1. Thirty pieces at 20
    // each give 600.
    ShowScore(row, col, total, 1);
    co_await engine::WaitSeconds{kClearEndSeconds};
}

}  // namespace bonbon
