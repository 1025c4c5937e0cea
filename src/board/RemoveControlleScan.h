// The matcher's board scans (private to its files): every piece in pass order, and the
// equal-coloured neighbours of a piece.
#pragma once

#include "board/BoardQueries.h"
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
    const CandySpawner& spawner = *CandySpawner::spawn;
    for (const auto& cell : at) {
        // Outside the first deal's planning a cell holds a piece when it has a floor and a
        // live piece; the planning case keeps the general query.
        CandyObj* piece = nullptr;
        if (spawner.b_CandyObjArray) {
            if (CheckCandyNull(cell[0], cell[1], false)) piece = spawner.PieceAt(cell[0], cell[1]);
        } else if (HasCell(cell[0], cell[1])) {
            piece = spawner.PieceAt(cell[0], cell[1]);
        }
        if (piece != nullptr && piece->candy.CandyType == obj->candy.CandyType) fn(piece);
    }
}

}  // namespace bonbon
