/*
 * Scans the visible grid cell by cell and counts those that still need a tile, passing over
 * missing cells, tiled cells and cells held by a fixed piece. Without a grid the result is 0, the
 * same value as a finished floor, so callers need the grid in place first.
 */
#include "play/FloorCount.h"

#include <array>
#include <string_view>

#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/LevelManager.h"

namespace bonbon {
namespace {

// Pieces that stay in their cell for the whole level.
bool NeverLeaves(const CandyObj* piece) {
    static constexpr std::array<std::string_view, 6> kFixed = {"FSQ",    "GDFSQ",  "FM",
                                                               "JNFSQ1", "JNFSQ2", "JNFSQ3"};
    // An empty cell holds nothing fixed, so it still counts as open.
    if (piece == nullptr) return false;
    for (std::string_view key : kFixed) {
        if (piece->candy.Key == key) return true;
    }
    return false;
}

}  // namespace

int CountFloorStillOpen() {
    const GribSpawner* grid = GribSpawner::spawn;
    if (grid == nullptr) return 0;
    const Size size = LevelManager::Get().GribVisibleSize;
    int open = 0;
    for (int row = 0; row < size.height; ++row) {
        for (int col = 0; col < size.width; ++col) {
            if (grid->CellObjArray.At(row, col) == nullptr) continue;
            const auto& barrier = grid->BarrierArray.At(row, col);
            if (barrier != nullptr && barrier->Key == "PDB") continue;
            if (!NeverLeaves(LivePieceAt(row, col))) ++open;
        }
    }
    return open;
}

}  // namespace bonbon
