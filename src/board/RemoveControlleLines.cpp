#include "board/RemoveControlleLines.h"

#include "board/BoardQueries.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"

namespace bonbon {
namespace {

// Whether a walk may start at (row, col): not under a match-blocking cover, with a board.
bool CanWalkFrom(int row, int col) {
    return !HasMatchBlockingCover(row, col) && CandySpawner::spawn != nullptr;
}

// The live board's cell test of a walk along a row (alongRow) or a column: it stops at P's own
// column or row, a gap, another colour, a hole, a piece that cannot be matched or a
// match-blocking cover.
auto LiveStep(const CandyObj& P, int type, bool alongRow) {
    return [&P, type, alongRow](int r, int c) -> CandyObj* {
        if (alongRow ? c == P.candy.col : r == P.candy.row) return nullptr;
        CandyObj* piece = CandySpawner::spawn->PieceAt(r, c);  // null outside the board
        if (piece == nullptr || piece->candy.CandyType != type) return nullptr;
        if (GribSpawner::spawn == nullptr || GribSpawner::spawn->CheckSubNull(c, r)) return nullptr;
        if (!piece->Removable() || HasMatchBlockingCover(r, c)) return nullptr;
        return piece;
    };
}

CandyList Run(const CandyObj& P, int row, int col, int type, int dr, int dc) {
    CandyList found;
    if (CanWalkFrom(row, col)) AppendRun(found, row, col, dr, dc, LiveStep(P, type, dc != 0));
    return found;
}

CandyList Line(const CandyObj& P, int row, int col, int type, CandyObj* bonus, bool alongRow) {
    CandyList line;
    if (!CanWalkFrom(row, col)) return line;
    FillLine(line, row, col, alongRow ? 0 : 1, alongRow ? -1 : 0, bonus,
             LiveStep(P, type, alongRow));
    return line;
}

}  // namespace

CandyList GetLeft(const CandyObj& P, int row, int col, int type) {
    return Run(P, row, col, type, 0, -1);
}
CandyList GetRight(const CandyObj& P, int row, int col, int type) {
    return Run(P, row, col, type, 0, 1);
}
CandyList GetTop(const CandyObj& P, int row, int col, int type) {
    return Run(P, row, col, type, 1, 0);
}
CandyList GetBot(const CandyObj& P, int row, int col, int type) {
    return Run(P, row, col, type, -1, 0);
}

CandyList GetRow(const CandyObj& P, int row, int col, int type, CandyObj* bonus) {
    return Line(P, row, col, type, bonus, true);
}

CandyList GetCollumn(const CandyObj& P, int row, int col, int type, CandyObj* bonus) {
    return Line(P, row, col, type, bonus, false);
}

CandyList ListPlus(const CandyList& l1, const CandyList& l2, CandyObj* bonus) {
    CandyList out(l1.rbegin(), l1.rend());
    if (bonus != nullptr) out.push_back(bonus);
    out.insert(out.end(), l2.begin(), l2.end());
    return out;
}

}  // namespace bonbon
