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
    for (const auto& cell : at) {
        if (cell[0] < 0 || cell[1] < 0 || cell[0] >= readHeight_ || cell[1] >= readWidth_) continue;
        const ReadCell& read = board_[static_cast<size_t>(cell[0] * readWidth_ + cell[1])];
        if (read.reachable && read.piece != nullptr && read.colour == obj->candy.CandyType) {
            fn(read.piece);
        }
    }
}

}  // namespace bonbon
