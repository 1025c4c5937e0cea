// The shuffle's rules on the live piece grid: which pieces take part, collecting them off the
// board, dealing them back at random (or replaying the accepted deal), and whether a deal is
// acceptable. Plain rules on the grid: the pieces' pictures stay where they are; level play's
// shuffle routine (PassLevel) decides when each runs, flies the pictures and owns the flags.
#pragma once

#include <cstddef>
#include <vector>

#include "core/OrientationType.h"
#include "engine/Handle.h"

namespace bonbon {

class CandyObj;

namespace engine {
class Random;
}

// Attempts before a deal with a ready-made line is accepted too.
inline constexpr int kShuffleStrictDeals = 1000;
// Attempts before the shuffle gives the level up.
inline constexpr int kShuffleMaxDeals = 20000;

// A piece keeps its cell in a shuffle when it is special, held by a cover, not a shuffling
// kind (GameObj shuffle) or of a colour number above 6.
bool TakesPartInShuffle(const CandyObj& piece);
// Some piece key has at least three pieces of colour number 6 or less on the board (locked,
// special and non-shuffling pieces count): without that no deal can ever make a line.
bool EnoughOfOneKind();
// The index a random deal takes out of `count` pieces: never the last one while another is
// left, so the last collected piece stays for the last cell; 0 for one piece.
size_t DealIndex(engine::Random& random, size_t count);

struct BoardShuffle {
    std::vector<BoardCell> ShuffleOldPos;                // emptied cells, in scan order
    std::vector<engine::Handle<CandyObj>> DealList;      // pieces still to place
    std::vector<engine::Handle<CandyObj>> DealListOver;  // as the last deal placed them

    // Takes every piece that takes part off the grid (columns outer, rows inner); the pieces
    // keep their recorded cell.
    void CandyShuffle();
    // Puts the pieces back on the emptied cells: with `replay` in the order of the last deal,
    // otherwise drawn at random (and recorded for a replay). Returns the pieces placed.
    std::vector<CandyObj*> CandyDeal(bool replay, engine::Random& random);
};

// Whether the deal on the board is kept: not while it holds a ready-made line during the first
// kShuffleStrictDeals attempts, and only when the board has a move.
bool ReadCandyDeal(int attempt);

}  // namespace bonbon
