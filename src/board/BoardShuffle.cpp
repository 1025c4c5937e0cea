/*
 * Lifts the plain pieces off the grid, puts them back in a new order on the cells they left, and
 * judges the result. CandyShuffle fills DealList and ShuffleOldPos together; CandyDeal then uses
 * DealList up, so another random deal needs a new CandyShuffle first. The order it placed is kept
 * in DealListOver, from which a replay can start again. ReadCandyDeal looks only at the board as
 * it stands, so it belongs after a deal.
 */
#include "board/BoardShuffle.h"

#include <map>
#include <string>

#include "board/BoardQueries.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/MoveSearch.h"
#include "board/RemoveControlle.h"
#include "core/DataManager.h"
#include "engine/Random.h"

namespace bonbon {
namespace {

// Every live piece of the grid with its cell, columns outer and rows inner.
template <class Fn>
void ForEachCell(Fn&& fn) {
    if (CandySpawner::spawn == nullptr) return;
    const auto& grid = CandySpawner::spawn->CandyObjArray;
    for (int col = 0; col < grid.Width(); ++col) {
        for (int row = 0; row < grid.Height(); ++row)
            fn(row, col, grid.At(row, col).Get());
    }
}

}  // namespace

bool TakesPartInShuffle(const CandyObj& piece) {
    const Candy& candy = piece.candy;
    return candy.skillType == SkillType::NONE && !isLockMove(candy.row, candy.col) &&
           DataManager::Get().tables.Piece(candy.Key).shuffle && candy.CandyType <= 6;
}

bool EnoughOfOneKind() {
    std::map<std::string, int> count;
    bool enough = false;
    ForEachCell([&](int, int, CandyObj* piece) {
        // The tests run left to right, so a piece is counted only once its colour number has
        // passed; the third piece of the same key sets the result. The walk still goes on to the
        // last cell.
        if (piece != nullptr && piece->candy.CandyType <= 6 && ++count[piece->candy.Key] >= 3) {
            enough = true;
        }
    });
    return enough;
}

size_t DealIndex(engine::Random& random, size_t count) {
    if (count <= 1) return 0;
    return static_cast<size_t>(random.Range(0, static_cast<int>(count) - 1));
}

void BoardShuffle::CandyShuffle() {
    ShuffleOldPos.clear();
    DealList.clear();
    ForEachCell([&](int row, int col, CandyObj* piece) {
        if (piece == nullptr || !TakesPartInShuffle(*piece)) return;
        DealList.push_back(piece->GetHandle<CandyObj>());
        ShuffleOldPos.push_back({row, col});
        CandySpawner::spawn->CandyObjArray.Set(row, col, {});
    });
}

std::vector<CandyObj*> BoardShuffle::CandyDeal(bool replay, engine::Random& random) {
    if (replay) {
        DealList = DealListOver;
    } else {
        DealListOver.clear();
    }
    std::vector<CandyObj*> placed;
    auto& grid = CandySpawner::spawn->CandyObjArray;
    for (const BoardCell& cell : ShuffleOldPos) {
        if (DealList.empty()) break;
        // A cell that is filled or does not exist is skipped before a piece is drawn, so it uses
        // none up.
        if (grid.At(cell.row, cell.col).Get() != nullptr || !HasCell(cell.row, cell.col)) continue;
        // A replay takes from the front, because DealListOver already holds the pieces in placing
        // order.
        const size_t k = replay ? 0 : DealIndex(random, DealList.size());
        const engine::Handle<CandyObj> handle = DealList[k];
        DealList.erase(DealList.begin() + static_cast<std::ptrdiff_t>(k));
        CandyObj* piece = handle.Get();
        if (piece == nullptr) continue;  // gone meanwhile: its cell stays empty
        if (!replay) DealListOver.push_back(handle);
        grid.Set(cell.row, cell.col, handle);
        piece->candy.row = cell.row;
        piece->candy.col = cell.col;
        placed.push_back(piece);
    }
    RemoveControlle::NoteLayersChanged();
    return placed;
}

bool ReadCandyDeal(int attempt) {
    // Attempt 999 still refuses a ready-made line, attempt 1000 no longer does.
    if (attempt < kShuffleStrictDeals && RemoveControlle::CheckThreeRemove()) return false;
    const std::optional<MoveRecord> move = CheckStalemate();
    // A record with exactly one entry does not count as a move.
    return move && move->size() != 1;
}

}  // namespace bonbon
