// The line-up searches: plain, with its options, and the one that prefers specials; the two
// searches for specials side by side.
#include "board/MoveSearch.h"

#include <array>

#include "board/BoardHooks.h"
#include "board/MoveSearchBoard.h"
#include "core/DataManager.h"
#include "core/SkillType.h"

namespace bonbon {
namespace {

using O = OrientationType;

struct Mover {
    int dr;
    int dc;
    O direction;
};

// Rows grow upwards, so for the first pattern with A = (4, 4), B is (4, 5) and the first mover is
// the piece at (5, 3): dragged Down it lands on (4, 3) and completes columns 3 to 5 of row 4. The
// last two patterns leave a gap between A and B, which the mover fills.
struct Pattern {
    int brow;  // B relative to A = (r, c)
    int bcol;
    std::array<Mover, 6> movers;
    // The gap patterns name two movers and leave the other four entries zeroed, which would point
    // at A itself, so loops must stop at this count.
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

bool Held(int row, int col) {
    return TopSpawner::spawn != nullptr && TopSpawner::spawn->CheckLock(row, col);
}

// Calls visit(record) for every line-up move of the four patterns, in scan order, until it
// returns true. `keep(a, b)` filters the anchor pairs, `accept(a, b, mover, o)` the movers;
// with `skipBlocked` a pair under a match-blocking cover is passed over.
template <class Keep, class Accept, class Visit>
void ForEachLineUp(const MoveSearchBoard& board, bool skipBlocked, Keep keep, Accept accept,
                   Visit visit) {
    for (int c = 0; c < board.Width(); ++c) {
        for (int r = 0; r < board.Height(); ++r) {
            if (!board.At(r, c).piece) continue;
            const int t = board.Colour(r, c);
            for (const Pattern& pattern : kPatterns) {
                const BoardCell a{r, c};
                const BoardCell b{r + pattern.brow, c + pattern.bcol};
                // No bounds test is needed for B or for the movers: a cell off the board has a
                // colour no cell shares, and a cell without a colour has one of its own, so
                // neither can match.
                if (t != board.Colour(b.row, b.col)) continue;
                // Cells under such a cover carry the same kBlockedColour and would otherwise pass
                // as equal anchors.
                if (skipBlocked && t == kBlockedColour) continue;
                if (!keep(a, b)) continue;
                for (int i = 0; i < pattern.moverCount; ++i) {
                    const Mover& m = pattern.movers[static_cast<size_t>(i)];
                    const BoardCell mover{r + m.dr, c + m.dc};
                    if (board.Colour(mover.row, mover.col) != t) continue;
                    // Only the mover is tested for a lock, because the anchors stay where they
                    // are.
                    if (board.Locked(mover.row, mover.col)) continue;
                    if (board.Blocked(mover.row, mover.col, m.direction)) continue;
                    if (!accept(a, b, mover, m.direction)) continue;
                    // Returning true from visit ends the whole walk, which gives CheckStalemate
                    // its first match; false lets the weighing search see every candidate.
                    if (visit(MoveRecord{{a, O::NONE}, {b, O::NONE}, {mover, m.direction}})) {
                        return;
                    }
                }
            }
        }
    }
}

int RecordWeight(const MoveSearchBoard& board, const MoveRecord& record) {
    int weight = 0;
    for (const auto& [cell, o] : record)
        weight += board.Skill(cell.row, cell.col);
    return weight;
}

// CheckRoundSkill: the heaviest movable special next to the special at (r, c), dragged onto it.
std::optional<MoveRecord> RoundSkill(const MoveSearchBoard& board, int r, int c) {
    if (board.Skill(r, c) < 1) return std::nullopt;
    struct Neighbour {
        int dr;
        int dc;
        O direction;
    };
    // The direction is the neighbour's own drag towards (r, c): the piece one row up goes Down,
    // the one to the left goes Right.
    static constexpr std::array<Neighbour, 4> kNeighbours = {
        {{1, 0, O::Down}, {-1, 0, O::Up}, {0, -1, O::Right}, {0, 1, O::Left}}};
    std::optional<MoveRecord> best;
    int bestSkill = 0;
    for (const Neighbour& n : kNeighbours) {
        const int row = r + n.dr;
        const int col = c + n.dc;
        const CellFacts& facts = board.At(row, col);
        // Blocked also covers a lock on (r, c), since that is the cell the neighbour moves into.
        if (!facts.piece || facts.locked || board.Blocked(row, col, n.direction)) continue;
        // Starting from 0 with a strict test, pieces of skill 0 are never chosen and equal skills
        // go to the neighbour listed first. With 2 above and 3 to the left, 3 wins.
        if (facts.skill <= bestSkill) continue;
        bestSkill = facts.skill;
        best = MoveRecord{{{r, c}, O::NONE}, {{row, col}, n.direction}};
    }
    return best;
}

}  // namespace

std::optional<MoveRecord> CheckStalemate(bool isLock, bool isTask, bool bBarrier) {
    if (DataManager::Get().board.isWinFlag) return MoveRecord{{{0, 0}, O::NONE}};
    const MoveSearchBoard& board = ReadMoveSearchBoard();
    BoardHooks& hooks = BoardHooks::Current();
    std::optional<MoveRecord> found;
    ForEachLineUp(
        board, true,
        [&](BoardCell a, BoardCell b) {
            return !isLock || Held(a.row, a.col) || Held(b.row, b.col);
        },
        [&](BoardCell a, BoardCell b, BoardCell mover, O o) {
            if (isTask && !hooks.isTargetCandy(board.At(mover.row, mover.col).candyType)) {
                return false;
            }
            if (!bBarrier) return true;
            // The three cells of the finished line are tested, so the mover counts with its
            // landing cell and not its present one.
            const BoardCell to = GetOrientationTypePos(mover, o);
            return board.NextToHintRemove(to.row, to.col) || board.NextToHintRemove(a.row, a.col) ||
                   board.NextToHintRemove(b.row, b.col);
        },
        [&](MoveRecord record) {
            found = std::move(record);
            return true;
        });
    return found;
}

std::optional<MoveRecord> CheckStalemateTipReleaseSkill_Precedence() {
    const MoveSearchBoard& board = ReadMoveSearchBoard();
    std::optional<MoveRecord> best;
    int bestWeight = 0;
    ForEachLineUp(
        board, false, [](BoardCell, BoardCell) { return true; },
        [](BoardCell, BoardCell, BoardCell, O) { return true; },
        [&](MoveRecord record) {
            const int weight = RecordWeight(board, record);
            if (weight > bestWeight) {
                bestWeight = weight;
                best = std::move(record);
            }
            return false;
        });
    return best;
}

std::optional<MoveRecord> CheckStalemateTipSkillToSkill_Precedence() {
    const MoveSearchBoard& board = ReadMoveSearchBoard();
    std::optional<MoveRecord> best;
    int bestWeight = 0;
    for (int c = 0; c < board.Width(); ++c) {
        for (int r = 0; r < board.Height(); ++r) {
            const CellFacts& facts = board.At(r, c);
            if (!facts.piece || facts.locked) continue;
            std::optional<MoveRecord> pair = RoundSkill(board, r, c);
            if (!pair) continue;
            const int weight = RecordWeight(board, *pair);
            // A pair can turn up twice, once from each of its specials, with the same weight; the
            // strict test keeps the first, so the drag comes from that visit.
            if (weight > bestWeight) {
                bestWeight = weight;
                best = std::move(pair);
            }
        }
    }
    return best;
}

std::optional<MoveRecord> CheckSkillForCai() {
    const MoveSearchBoard& board = ReadMoveSearchBoard();
    struct Partner {
        int dr;
        int dc;
        O direction;
    };
    // Here the scanned bomb is the piece that moves, unlike RoundSkill where the neighbour does,
    // so each direction leads from the bomb to its partner. The array order decides when several
    // partners are free: right, then down, left and up.
    static constexpr std::array<Partner, 4> kPartners = {
        {{0, 1, O::Right}, {-1, 0, O::Down}, {0, -1, O::Left}, {1, 0, O::Up}}};
    for (int c = 0; c < board.Width(); ++c) {
        for (int r = 0; r < board.Height(); ++r) {
            const CellFacts& facts = board.At(r, c);
            if (!facts.piece || facts.locked) continue;
            if (facts.skill != static_cast<int>(SkillType::C_SKILL)) continue;
            for (const Partner& p : kPartners) {
                if (!board.At(r + p.dr, c + p.dc).matchable) continue;
                if (board.Blocked(r, c, p.direction)) continue;
                return MoveRecord{{{r, c}, p.direction}, {{r + p.dr, c + p.dc}, O::NONE}};
            }
        }
    }
    return std::nullopt;
}

// Outside a SameBoardSearches run each call reads the whole board again, and an older record is
// weighed by what stands on its cells at that time.
int getWeightForData(const MoveRecord& record) {
    return RecordWeight(ReadMoveSearchBoard(), record);
}

}  // namespace bonbon
