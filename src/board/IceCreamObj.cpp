/*
 * Puts a multi-cell piece on the ice layer and takes it off once no blocker is left above it. Both
 * operations walk the same footprint, and its cells share one record, so comparing pointers tells
 * whether a cell still belongs to the piece. Collecting reports the piece, notes the layer change,
 * clears the cells and then drops the picture.
 */
#include "board/IceCreamObj.h"

#include <memory>

#include "board/BeltView.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/LevelManager.h"
#include "board/RemoveControlle.h"
#include "core/DataManager.h"
#include "engine/Log.h"

namespace bonbon {
namespace {

// Calls `visit(row, col)` for every cell of the piece's footprint, anchor first.
template <class Visit>
void ForEachFootprintCell(const IceCream& piece, Visit&& visit) {
    // The anchor is the top-left cell and row 0 is the bottom, so rows count downward: 2 down and
    // 3 right from (5, 1) visits columns 1 to 3 of row 5, then of row 4.
    const auto [down, right] = GribSpawner::GetPosList(piece.shape, piece.direction);
    for (int r = piece.row; r > piece.row - down; --r) {
        for (int c = piece.col; c < piece.col + right; ++c)
            visit(r, c);
    }
}

}  // namespace

void IceCreamObj::InitIceCream(GribSpawner& grid, int row, int col, const std::string& key) {
    const DataTable& ice = DataManager::Get().tables.dDataIce;
    auto piece = std::make_shared<IceCream>();
    piece->Key = key;
    piece->row = row;
    piece->col = col;
    piece->imgIndex = ice.Int(key, "resType");
    piece->shape = ice.Int(key, "shape");
    piece->direction = ice.Int(key, "direction");
    piece->type = ice.Int(key, "type");
    bool clipped = false;
    ForEachFootprintCell(*piece, [&](int r, int c) {
        if (grid.IceArray.Contains(r, c)) {
            grid.IceArray.Set(r, c, piece);
        } else {
            clipped = true;
        }
    });
    if (clipped) {
        engine::Log("level lv" + std::to_string(LevelManager::Get().iLevelIndex) +
                    ": multi-cell piece " + key + " at row " + std::to_string(row) + " column " +
                    std::to_string(col) + " reaches past the board; clipped");
    }
    layerview::ShowIceCream(grid, *piece);
}

void IceCreamObj::checkRemove(GribSpawner& grid, int row, int col) {
    // A copy, not a reference: it keeps the record alive while the loop below empties the cells
    // that hold it.
    const std::shared_ptr<IceCream> piece = grid.IceArray.At(row, col);
    if (piece == nullptr) return;
    bool covered = false;
    // Cells past the board read as free of blockers, so a clipped piece can still be collected.
    ForEachFootprintCell(
        *piece, [&](int r, int c) { covered = covered || grid.BarrierArray.At(r, c) != nullptr; });
    if (covered) return;
    GameLogic::removeObj(ObjType::ICE, nullptr, 0, piece->Key, piece->row, piece->col);
    RemoveControlle::NoteLayersChanged();
    ForEachFootprintCell(*piece, [&](int r, int c) {
        // The comparison spares a cell that a later piece has overwritten.
        if (grid.IceArray.At(r, c) == piece) grid.IceArray.Set(r, c, nullptr);
    });
    layerview::RemoveIceCream(grid, *piece);
}

}  // namespace bonbon
