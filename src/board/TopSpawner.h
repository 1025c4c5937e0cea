// TopSpawner: the top spawner of the game scene. Builds and owns the cover records of the top
// layer (with their pictures) and answers the cover questions of the other layers (CheckLock,
// KeyAt, the column summaries gravity reads). Registers in `spawn` while it lives. Called by the
// board construction (TopInit) and by the cover rules (NewTop, Take, the per-pass flags); what
// each cover does when hit is TopObj's; the cover rules' timed steps run on this object.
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

    // `boardRoot` is the parent of the cover pictures (may be null: roots of the world).
    explicit TopSpawner(engine::Node* boardRoot = nullptr) : boardRoot_(boardRoot) { spawn = this; }
    ~TopSpawner() override {
        if (spawn == this) spawn = nullptr;
    }

    // Builds a cover on every cell whose top field 0 is not "@", then the column summaries.
    void TopInit();
    // Rebuilds the column summaries from TopObjArray; whoever changes a cover calls it.
    void RefreshColumns();
    // Creates a cover `key` at a cell that holds a piece (nothing on an empty cell, outside the
    // board, or for a key without a GameTop row, which is logged) and shows it; the new cover,
    // or nullptr.
    std::shared_ptr<Top> NewTop(int row, int col, const std::string& key);
    // Takes the cover out of the grid (if the grid still holds it there) and removes its
    // picture at once, or after shrinking for `shrinkSeconds`.
    void Take(const std::shared_ptr<Top>& top, double shrinkSeconds = 0);
    // Marks the cover as carrying per-pass flags; ClearPassFlags clears them on every marked
    // cover (the end of every board and swap pass), so a board without covers pays nothing.
    void MarkPassFlags(const std::shared_ptr<Top>& top) { flagged_.push_back(top); }
    void ClearPassFlags();
    // Whether a cover is still landing or jumping (the idle check then holds the input).
    bool AnyCoverBusy() const;
    // Big flea splits started and not yet done (they wait for the board to be idle first).
    int splitsPending = 0;
    // Every cover, columns from 0 rightwards and rows upwards within a column.
    std::vector<std::shared_ptr<Top>> CoversInScanOrder() const;
    engine::Node* BoardRoot() const { return boardRoot_; }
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

    // Whether some cover satisfies `test` (the stalemate test and the shuffle wait while a
    // flea jumps or a cover is being removed).
    template <class Test>
    bool AnyTop(Test test) const {
        for (const std::shared_ptr<Top>& top : Covers()) {
            if (test(*top)) return true;
        }
        return false;
    }

    Grid<std::shared_ptr<Top>> TopObjArray;

  private:
    // Every cover in scan order, walked again only after a column of TopObjArray was written:
    // the idle check and the stalemate test ask for the covers many times a second, and most
    // boards have few covers or none.
    const std::vector<std::shared_ptr<Top>>& Covers() const;
    mutable std::vector<std::shared_ptr<Top>> covers_;
    mutable std::vector<uint64_t> coverStamps_;  // ColumnStamp of each column at the last walk
    mutable int coversHeight_ = -1;

    static int ColumnEntry(const std::vector<int>& rows, int col) {
        return col >= 0 && static_cast<size_t>(col) < rows.size() ? rows[static_cast<size_t>(col)]
                                                                  : -1;
    }

    std::shared_ptr<Top> MakeTop(int row, int col, const std::string& key, const std::string& index,
                                 const std::string& transfer);

    engine::Node* boardRoot_ = nullptr;
    std::vector<int> lowestDoorExit_;
    std::vector<int> lowestHolding_;
    std::vector<std::shared_ptr<Top>> flagged_;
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
