// The matcher's board scans (private to its files): every piece in pass order, and the
// equal-coloured neighbours of a piece.
#pragma once

#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/RemoveControlle.h"

namespace bonbon {

template <class Fn>
void RemoveControlle::ForEachPiece(Fn&& fn) const {
    if (CandySpawner::spawn == nullptr) return;
    const auto& grid = CandySpawner::spawn->CandyObjArray;
    for (int col = 0; col < grid.Width(); ++col) {
        for (int row = 0; row < grid.Height(); ++row) {
            if (CandyObj* piece = grid.At(row, col).Get()) fn(piece);
        }
    }
}

template <class Fn>
void RemoveControlle::VisitGround(const CandyObj* obj, Fn&& fn) const {
    const int r = obj->candy.row;
    const int c = obj->candy.col;
    const int at[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    for (const auto& cell : at) {
        if (!CheckCandyNull(cell[0], cell[1], false)) continue;
        CandyObj* piece = CandySpawner::spawn->PieceAt(cell[0], cell[1]);
        if (piece->candy.CandyType == obj->candy.CandyType) fn(piece);
    }
}

}  // namespace bonbon
