// The small questions every board rule asks about a cell: is there a piece (or a planned key
// while the first deal is planned), which colour counts there for lines and move searches, may
// the piece be dragged, is a drag blocked. They read the three spawners; outside positions read
// as empty. Called by the move searches, the deal, the matcher and the shuffle; the move
// searches read every cell once through ReadCellFacts, the others ask one question at a time.
#pragma once

#include "board/GribSpawner.h"
#include "board/TopSpawner.h"
#include "core/OrientationType.h"

namespace bonbon {

// The colour answer for covers that keep their piece out of every line.
inline constexpr int kBlockedColour = 6666;

// Fresh no-colour values of GetCandyType: every search starts them again at 1,000,000, a value
// no colour, colour bomb (100) or covered cell (6666) takes, so an empty cell never compares
// equal to anything and the counter never overflows.
struct CandyCounter {
    static constexpr int kFirstFresh = 1000000;
    static inline int CandyCoungIndex = kFirstFresh;
};
// Called at the start of every search over the board.
inline void ResetCandyCounter() {
    CandyCounter::CandyCoungIndex = CandyCounter::kFirstFresh;
}

// Whether (x row, y column) lies on the board and has a cell. Inline with the next one: the
// matcher reads both for every cell many times a second.
inline bool HasCell(int x, int y) {
    return GribSpawner::spawn != nullptr && !GribSpawner::spawn->CheckSubNull(y, x);
}
// Whether the cell's cover keeps its piece out of every line and group ("T", "T2", "X1", "X2").
inline bool HasMatchBlockingCover(int x, int y) {
    const Top* top = CoverRecordAt(x, y);
    if (top == nullptr) return false;
    const std::string& key = top->Key;
    return key == "T" || key == "T2" || key == "X1" || key == "X2";
}

// Everything the questions below answer about one cell, read in one go.
struct CellFacts {
    static constexpr int kNoColour = -1;  // GetCandyType draws a fresh counter value here
    bool piece = false;                   // CheckCandyNull(x, y, false)
    bool matchable = false;               // CheckCandyNull(x, y, true)
    int colour = kNoColour;               // GetCandyType: the colour, 6666 under a blocking cover
    bool locked = true;                   // isLockMove
    unsigned char walls = 0;              // the cover's walls, bit (side - 1) as Top::walls
    int skill = 0;                        // the piece's SkillType number (0 plain, planned or none)
    int candyType = 0;                    // the piece's colour number, 0 without a piece
    bool colourBomb = false;              // the piece's GameObj specialtype is 100
    bool hintRemove = false;              // the piece's GameObj hintRemove
};
CellFacts ReadCellFacts(int row, int col);

// Whether (x row, y column) holds a piece; with isCandy only a matchable one (colour below 7
// or above 98).
bool CheckCandyNull(int x, int y, bool isCandy);
// The colour the searches compare: a fresh counter value without a piece or for a piece that
// cannot be matched, 6666 under a match-blocking cover, else the colour number.
int GetCandyType(int x, int y);
// The piece at the cell cannot be dragged (outside, held by a cover, no piece, not movable).
bool isLockMove(int row, int col);
// A drag from the cell in direction o (NONE counts as Up) is blocked: a wall on that side of
// the cell or facing back on the destination, or a destination that is outside or locked.
bool CheckOrientationMove(int row, int col, OrientationType o);

}  // namespace bonbon
