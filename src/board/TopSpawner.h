// TopSpawner: the top spawner of the game scene. Builds and owns the cover records of the top
// layer and answers the cover questions of the other layers (CheckLock, KeyAt, the column
// summaries gravity reads). Registers in `spawn` while it lives. Called by the board construction
// (TopInit); what each cover does when hit, and its walls, are left to the cover rules.
#pragma once

#include <memory>
#include <vector>

#include "board/BoardRecords.h"
#include "board/Grid.h"
#include "engine/SceneObject.h"

namespace bonbon {

class TopSpawner : public engine::SceneObject {
  public:
    static inline TopSpawner* spawn = nullptr;

    TopSpawner() { spawn = this; }
    ~TopSpawner() override {
        if (spawn == this) spawn = nullptr;
    }

    // Builds a cover on every cell whose top field 0 is not "@", then the column summaries.
    void TopInit();
    // Rebuilds the column summaries from TopObjArray; whoever changes a cover calls it (TopInit
    // is the one writer today).
    void RefreshColumns();
    // Gravity asks these of every column on every pass: the lowest row of `col` holding a door
    // exit "O", and the lowest one whose cover holds its content in place (GameTop `downmove`
    // off); -1 for none or outside.
    int LowestDoorExitRow(int col) const { return ColumnEntry(lowestDoorExit_, col); }
    int LowestHoldingRow(int col) const { return ColumnEntry(lowestHolding_, col); }

    // Whether the piece at the cell must stay in place when the board is shuffled (and may not
    // be dragged): true outside the board on any side, false without a cover, else the
    // cover's GameTop `shuffle` flag. The top row itself is inside: its pieces move.
    bool CheckLock(int row, int col) const;

    // The cover's key at a cell, "" for none (or outside).
    const std::string& KeyAt(int row, int col) const;

    Grid<std::shared_ptr<Top>> TopObjArray;

  private:
    static int ColumnEntry(const std::vector<int>& rows, int col) {
        return col >= 0 && static_cast<size_t>(col) < rows.size() ? rows[static_cast<size_t>(col)]
                                                                  : -1;
    }

    std::vector<int> lowestDoorExit_;
    std::vector<int> lowestHolding_;
};

// The cover's key at a cell of the live board, "" without a cover layer (gravity asks this for
// every cell it walks, so no copy).
const std::string& CoverAt(int row, int col);

// The cover record at a cell of the live board, or nullptr (no cover layer, no cover, outside).
inline const Top* CoverRecordAt(int row, int col) {
    return TopSpawner::spawn == nullptr ? nullptr
                                        : TopSpawner::spawn->TopObjArray.At(row, col).get();
}

}  // namespace bonbon
