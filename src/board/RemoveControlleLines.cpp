#include "board/RemoveControlleLines.h"

#include "board/BoardQueries.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "core/DataManager.h"

namespace bonbon {
namespace {

// Walks from (row, col) one cell at a time by (dr, dc), stopping at P's own cell, a gap, another
// colour, a hole, a piece that cannot be matched or a match-blocking cover.
CandyList Walk(const CandyObj& P, int row, int col, int type, int dr, int dc) {
    CandyList found;
    if (HasMatchBlockingCover(row, col) || CandySpawner::spawn == nullptr) return found;
    for (int r = row + dr, c = col + dc;; r += dr, c += dc) {
        if (dc != 0 && c == P.candy.col) break;
        if (dr != 0 && r == P.candy.row) break;
        CandyObj* piece = CandySpawner::spawn->PieceAt(r, c);  // null outside the board
        if (piece == nullptr || piece->candy.CandyType != type) break;
        if (GribSpawner::spawn == nullptr || GribSpawner::spawn->CheckSubNull(c, r)) break;
        if (!piece->Removable() || HasMatchBlockingCover(r, c)) break;
        found.push_back(piece);
    }
    return found;
}

CandyList Line(const CandyList& before, const CandyList& after, CandyObj* bonus) {
    if (before.empty() && after.empty()) return {};
    return ListPlus(before, after, bonus);
}

}  // namespace

CandyList GetLeft(const CandyObj& P, int row, int col, int type) {
    return Walk(P, row, col, type, 0, -1);
}
CandyList GetRight(const CandyObj& P, int row, int col, int type) {
    return Walk(P, row, col, type, 0, 1);
}
CandyList GetTop(const CandyObj& P, int row, int col, int type) {
    return Walk(P, row, col, type, 1, 0);
}
CandyList GetBot(const CandyObj& P, int row, int col, int type) {
    return Walk(P, row, col, type, -1, 0);
}

CandyList GetRow(const CandyObj& P, int row, int col, int type, CandyObj* bonus) {
    return Line(GetLeft(P, row, col, type), GetRight(P, row, col, type), bonus);
}

CandyList GetCollumn(const CandyObj& P, int row, int col, int type, CandyObj* bonus) {
    return Line(GetTop(P, row, col, type), GetBot(P, row, col, type), bonus);
}

CandyList ListPlus(const CandyList& l1, const CandyList& l2, CandyObj* bonus) {
    CandyList out(l1.rbegin(), l1.rend());
    if (bonus != nullptr) out.push_back(bonus);
    out.insert(out.end(), l2.begin(), l2.end());
    return out;
}

}  // namespace bonbon
