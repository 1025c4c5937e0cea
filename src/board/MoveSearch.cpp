#include "board/MoveSearch.h"

#include <array>

#include "board/BoardQueries.h"
#include "board/CandySpawner.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"

namespace bonbon {
namespace {

using O = OrientationType;

struct Mover {
    int dr;
    int dc;
    O direction;
};

struct Pattern {
    int brow;  // B relative to A = (r, c)
    int bcol;
    std::array<Mover, 6> movers;
    int moverCount;
};

// Two equal anchors and the pieces that could complete their line, in the order they are tried.
const std::array<Pattern, 4> kPatterns = {{
    {0,
     1,
     {{{1, -1, O::Down},
       {0, -2, O::Right},
       {-1, -1, O::Up},
       {1, 2, O::Down},
       {0, 3, O::Left},
       {-1, 2, O::Up}}},
     6},
    {1,
     0,
     {{{-1, -1, O::Right},
       {-2, 0, O::Up},
       {-1, 1, O::Left},
       {2, -1, O::Right},
       {2, 1, O::Left},
       {3, 0, O::Down}}},
     6},
    {2, 0, {{{1, -1, O::Right}, {1, 1, O::Left}}}, 2},
    {0, 2, {{{1, 1, O::Down}, {-1, 1, O::Up}}}, 2},
}};

bool Locked(int row, int col) {
    return TopSpawner::spawn != nullptr && TopSpawner::spawn->CheckLock(row, col);
}

}  // namespace

std::optional<MoveRecord> CheckStalemate(bool isLock) {
    if (DataManager::Get().board.isWinFlag) return MoveRecord{{{0, 0}, O::NONE}};
    if (CandySpawner::spawn == nullptr) return std::nullopt;
    ResetCandyCounter();
    const bool planning = CandySpawner::spawn->b_CandyObjArray;
    const int height = planning ? CandySpawner::spawn->_CandyObjArray.Height()
                                : CandySpawner::spawn->CandyObjArray.Height();
    const int width = planning ? CandySpawner::spawn->_CandyObjArray.Width()
                               : CandySpawner::spawn->CandyObjArray.Width();
    for (int c = 0; c < width; ++c) {
        for (int r = 0; r < height; ++r) {
            if (!CheckCandyNull(r, c, false)) continue;
            for (const Pattern& pattern : kPatterns) {
                const BoardCell a{r, c};
                const BoardCell b{r + pattern.brow, c + pattern.bcol};
                const int t = GetCandyType(a.row, a.col);
                if (t != GetCandyType(b.row, b.col)) continue;
                if (isLock && !Locked(a.row, a.col) && !Locked(b.row, b.col)) continue;
                if (t == kBlockedColour) continue;
                for (int i = 0; i < pattern.moverCount; ++i) {
                    const Mover& m = pattern.movers[static_cast<size_t>(i)];
                    const BoardCell mover{r + m.dr, c + m.dc};
                    if (GetCandyType(mover.row, mover.col) != t) continue;
                    if (isLockMove(mover.row, mover.col)) continue;
                    if (CheckOrientationMove(mover.row, mover.col, m.direction)) continue;
                    return MoveRecord{{a, O::NONE}, {b, O::NONE}, {mover, m.direction}};
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace bonbon
