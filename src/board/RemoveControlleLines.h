// The line queries of a piece: the runs of equal colour next to a position along a row or a
// column, nearest piece first. `pos` is the piece's own cell or, while a swap is judged, the
// cell it would move to; the walks stop at the piece's own cell so its old place never joins a
// hypothetical line. Used by the matcher, the swap validation and the move searches.
//
// The walks themselves (AppendRun, FillLine) take the test of each cell from the caller: these
// queries test the live board, the matcher tests its own read of the board. Both fill a list the
// caller owns, so a caller that walks many times a step keeps one buffer.
#pragma once

#include <algorithm>
#include <vector>

namespace bonbon {

class CandyObj;

using CandyList = std::vector<CandyObj*>;

// Appends the pieces from (row, col) + (dr, dc) onwards, one cell at a time, while
// `step(r, c)` gives a piece (nullptr ends the run).
template <class Step>
void AppendRun(CandyList& out, int row, int col, int dr, int dc, Step&& step) {
    for (int r = row + dr, c = col + dc;; r += dr, c += dc) {
        CandyObj* piece = step(r, c);
        if (piece == nullptr) return;
        out.push_back(piece);
    }
}

// Replaces `out` by the line through (row, col): the run towards (dr, dc) reversed (farthest
// first), `bonus` if not null, then the run the other way; empty when both runs are empty.
template <class Step>
void FillLine(CandyList& out, int row, int col, int dr, int dc, CandyObj* bonus, Step&& step) {
    out.clear();
    AppendRun(out, row, col, dr, dc, step);
    std::reverse(out.begin(), out.end());
    const bool before = !out.empty();
    if (bonus != nullptr) out.push_back(bonus);
    const size_t untilAfter = out.size();
    AppendRun(out, row, col, -dr, -dc, step);
    if (!before && out.size() == untilAfter) out.clear();
}

// Walks from (row, col) to the left, right, up (row + 1) and down, collecting pieces of colour
// `type`; empty when the cell at (row, col) is under a match-blocking cover.
CandyList GetLeft(const CandyObj& P, int row, int col, int type);
CandyList GetRight(const CandyObj& P, int row, int col, int type);
CandyList GetTop(const CandyObj& P, int row, int col, int type);
CandyList GetBot(const CandyObj& P, int row, int col, int type);
// Left reversed (farthest first), `bonus` if not null, right; empty when both sides are empty.
CandyList GetRow(const CandyObj& P, int row, int col, int type, CandyObj* bonus = nullptr);
// Top reversed, `bonus` if not null, bottom; empty when both sides are empty.
CandyList GetCollumn(const CandyObj& P, int row, int col, int type, CandyObj* bonus = nullptr);
// l1 reversed, then `bonus` if not null, then l2.
CandyList ListPlus(const CandyList& l1, const CandyList& l2, CandyObj* bonus);

}  // namespace bonbon
