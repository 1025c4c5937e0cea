// The belt step, once after every player move: every belt line shifts the piece, blocker and
// cover of each of its cells one cell forward, and what stood on the last cell wraps round into
// the first. The lines' first cells are known from the board's construction; each line is
// rebuilt from the level's transfer layer at every step (BeltLine), and one without end is
// skipped. A blocker carried off a multi-cell piece's footprint lets that
// piece be collected once the step is done. Matches the shift makes are found by the next
// board pass like any other.
#include <string>

#include "board/BeltLine.h"
#include "board/BeltView.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/DropController.h"
#include "board/GribSpawner.h"
#include "board/IceCreamObj.h"
#include "board/LevelDocument.h"
#include "board/LevelManager.h"
#include "board/RemoveControlle.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"
#include "engine/Log.h"

namespace bonbon {
namespace {

constexpr float kBarrierSlideSpeed = 8.0f;  // world units per second
constexpr float kCoverSlideSpeed = 1.9f;

// What stands on one belt cell.
struct Carried {
    CandyObj* piece = nullptr;
    std::shared_ptr<Barrier> blocker;
    std::shared_ptr<Top> cover;
};

// Takes what stands on the cell out of the board's grids.
Carried TakeOut(BoardCell at) {
    Carried carried;
    CandySpawner& pieces = *CandySpawner::spawn;
    carried.piece = pieces.CandyObjArray.At(at.row, at.col).Get();
    if (carried.piece != nullptr) {
        pieces.CandyObjArray.Set(at.row, at.col, {});
        carried.piece->candy.State = CandyState::MOVE;
    }
    GribSpawner& grid = *GribSpawner::spawn;
    carried.blocker = grid.BarrierArray.At(at.row, at.col);
    grid.BarrierArray.Set(at.row, at.col, nullptr);
    if (TopSpawner::spawn != nullptr) {
        carried.cover = TopSpawner::spawn->TopObjArray.At(at.row, at.col);
        TopSpawner::spawn->TopObjArray.Set(at.row, at.col, nullptr);
    }
    return carried;
}

// Puts a blocker and a cover down on `to` and slides their pictures there (from `from` when
// given, else from where they stand).
void PutDown(Carried& carried, BoardCell to, const BoardCell* from) {
    if (carried.blocker != nullptr) {
        carried.blocker->row = to.row;
        carried.blocker->col = to.col;
        GribSpawner::spawn->BarrierArray.Set(to.row, to.col, carried.blocker);
        layerview::SlideBarrier(*GribSpawner::spawn, *carried.blocker, from, kBarrierSlideSpeed);
    }
    if (carried.cover != nullptr && TopSpawner::spawn != nullptr) {
        std::shared_ptr<Top> cover = carried.cover;
        cover->row = to.row;
        cover->col = to.col;
        cover->isDrop = true;
        TopSpawner::spawn->TopObjArray.Set(to.row, to.col, cover);
        layerview::SlideCover(*TopSpawner::spawn, *cover, from, kCoverSlideSpeed,
                              [cover] { cover->isDrop = false; });
    }
}

}  // namespace

void DropController::useTransfer() {
    if (CandySpawner::spawn == nullptr || GribSpawner::spawn == nullptr) return;
    if (GribSpawner::spawn->BeltLineStartCells.empty()) return;
    beltVacated_.clear();
    for (const BoardCell& first : GribSpawner::spawn->BeltLineStartCells)
        Transfer(first.row, first.col);
    if (TopSpawner::spawn != nullptr) TopSpawner::spawn->RefreshColumns();
    // Covers and blockers moved outside any pass: the next landing pass reads every cell.
    RemoveControlle::NoteLayersChanged();
    for (const BoardCell& at : beltVacated_)
        IceCreamObj::checkRemove(*GribSpawner::spawn, at.row, at.col);
    beltVacated_.clear();
}

void DropController::Transfer(int row, int col) {
    if (CandySpawner::spawn == nullptr || GribSpawner::spawn == nullptr) return;
    if (LivePieceAt(row, col) == nullptr) return;
    const LevelManager& level = LevelManager::Get();
    const DataTable& table = DataManager::Get().tables.dDataGameTransfer;
    const std::vector<BoardCell> line = BuildBeltLine(level.transfer, table, {row, col});
    if (line.empty()) {
        const std::string at = "(" + std::to_string(row) + "," + std::to_string(col) + ")";
        engine::LogOnce("belt line " + at, "belt line without end at " + at);
        return;
    }
    for (const BoardCell& at : line) {
        if (GribSpawner::spawn->BarrierArray.At(at.row, at.col) != nullptr)
            beltVacated_.push_back(at);
    }
    Carried last = TakeOut(line.back());
    for (size_t i = line.size() - 1; i-- > 0;) {
        Carried moving = TakeOut(line[i]);
        if (moving.piece != nullptr) moving.piece->DropTo2(line[i + 1].row, line[i + 1].col);
        PutDown(moving, line[i + 1], nullptr);
    }
    const auto geometry = BeltGeometryOf(CellField(level.transfer.At(row, col), 0));
    const BoardCell entry = geometry ? geometry->entry : BoardCell{};
    if (last.piece != nullptr) last.piece->DropTo3(row, col, entry);
    const BoardCell outside{row + entry.row, col + entry.col};
    PutDown(last, {row, col}, &outside);
}

}  // namespace bonbon
