// The matcher's board scans (private to its files): the read of one cell (here, so that the
// whole-board read of every beat takes it inline), every piece in pass order, and the
// equal-coloured neighbours of a piece.
#pragma once

#include <bit>
#include <cstddef>

#include "board/BoardQueries.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/RemoveControlle.h"

namespace bonbon {

inline void RemoveControlle::ReadCellAt(int row, int col) {
    const CandySpawner& spawner = *CandySpawner::spawn;
    ReadCell& read = board_[static_cast<size_t>(row * readWidth_ + col)];
    CandyObj* piece = spawner.CandyObjArray.At(row, col).Get();
    const bool hasCell = HasCell(row, col);
    const bool blocked = HasMatchBlockingCover(row, col);
    read.piece = piece;
    read.colour = piece != nullptr ? piece->candy.CandyType : 0;
    read.blocked = blocked;
    // While the first deal is planned a cell counts once something is planned on it.
    read.joinable = piece != nullptr &&
                    (spawner.b_CandyObjArray ? CheckCandyNull(row, col, false) : hasCell);
    read.steppable = piece != nullptr && hasCell && !blocked;
    read.grouped = false;
    read.ground = 0;
}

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
void RemoveControlle::ForEachPieceAsRead(bool& asRead, Fn&& fn) {
    if (CandySpawner::spawn == nullptr) return;
    const auto& grid = CandySpawner::spawn->CandyObjArray;
    asRead = asRead && readHeight_ == grid.Height() && readWidth_ == grid.Width();
    for (int col = 0; col < grid.Width(); ++col) {
        for (int row = 0; row < grid.Height(); ++row) {
            CandyObj* piece = asRead ? board_[static_cast<size_t>(row * readWidth_ + col)].piece
                                     : grid.At(row, col).Get();
            if (piece != nullptr && fn(piece)) asRead = false;
        }
    }
}

template <class Fn>
void RemoveControlle::VisitGround(const CandyObj* obj, size_t at, Fn&& fn) const {
    if (at != kNotRead) {
        // The read already compared this cell's neighbours with the piece's colour.
        const std::ptrdiff_t step[4] = {-readWidth_, readWidth_, -1, 1};
        for (unsigned bits = board_[at].ground; bits != 0; bits &= bits - 1) {
            const auto next =
                static_cast<size_t>(static_cast<std::ptrdiff_t>(at) + step[std::countr_zero(bits)]);
            fn(board_[next].piece, next);
        }
        return;
    }
    const int r = obj->candy.row;
    const int c = obj->candy.col;
    const int cells[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
    for (const auto& cell : cells) {
        if (cell[0] < 0 || cell[1] < 0 || cell[0] >= readHeight_ || cell[1] >= readWidth_) continue;
        const auto next = static_cast<size_t>(cell[0] * readWidth_ + cell[1]);
        if (board_[next].joinable && board_[next].colour == obj->candy.CandyType) {
            fn(board_[next].piece, next);
        }
    }
}

}  // namespace bonbon
