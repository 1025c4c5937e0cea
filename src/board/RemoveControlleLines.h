// The line queries of a piece: the runs of equal colour next to a position along a row or a
// column, nearest piece first. `pos` is the piece's own cell or, while a swap is judged, the
// cell it would move to; the walks stop at the piece's own cell so its old place never joins a
// hypothetical line. Used by the matcher, the swap validation and the move searches.
#pragma once

#include <vector>

namespace bonbon {

class CandyObj;

using CandyList = std::vector<CandyObj*>;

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
