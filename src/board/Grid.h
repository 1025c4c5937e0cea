// The one board grid type: values indexed [row, column] with row 0 the bottom row. Every read
// goes through At, which answers "none" (a value-initialised T: empty text, null handle, 0) for
// any position outside the board, negatives included, so neighbour walks never check bounds
// themselves. Writes outside the board are ignored. Owned by the controller that holds the layer.
// Each column carries a write stamp, so a walk that found a column as it wants it can skip the
// column while nothing was written there.
// (Not for bool: std::vector<bool> has no addressable cells; use char.)
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace bonbon {

template <typename T>
class Grid {
  public:
    Grid() = default;
    Grid(int height, int width, const T& fill = T{})
        : height_(height > 0 ? height : 0),
          width_(width > 0 ? width : 0),
          cells_(static_cast<size_t>(height_) * static_cast<size_t>(width_), fill),
          columnStamps_(static_cast<size_t>(width_), 0) {}

    int Height() const { return height_; }
    int Width() const { return width_; }
    bool Contains(int row, int col) const {
        return row >= 0 && col >= 0 && row < height_ && col < width_;
    }

    // The value at (row, col), or "none" outside the board.
    const T& At(int row, int col) const {
        if (!Contains(row, col)) return kNone;
        return cells_[Index(row, col)];
    }

    // Stores a value; ignored outside the board.
    void Set(int row, int col, T value) {
        if (!Contains(row, col)) return;
        cells_[Index(row, col)] = std::move(value);
        Written(col);
    }

    // Writable cell, or nullptr outside the board (counts as a write of its column).
    T* Ptr(int row, int col) {
        if (!Contains(row, col)) return nullptr;
        Written(col);
        return &cells_[Index(row, col)];
    }

    // Counts as a write of the column without storing anything: a fact of the value at (row, col)
    // that walks read through it changed (a piece's key, a cover's walls). Ignored outside the
    // board.
    void Touch(int row, int col) {
        if (Contains(row, col)) Written(col);
    }

    // The stamp of the column's last write: a value that no other write of any grid of this type
    // gave, never 0 once the column was written (0 outside the board).
    uint64_t ColumnStamp(int col) const {
        return col >= 0 && col < width_ ? columnStamps_[static_cast<size_t>(col)] : 0;
    }

  private:
    // A class member rather than a function-local static: reads outside the board sit in
    // every neighbour walk, and a local static pays its guard check on each of them.
    static inline const T kNone{};
    void Written(int col) { columnStamps_[static_cast<size_t>(col)] = ++writes_; }
    static inline uint64_t writes_ = 0;
    size_t Index(int row, int col) const {
        return static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(col);
    }

    int height_ = 0;
    int width_ = 0;
    std::vector<T> cells_;
    std::vector<uint64_t> columnStamps_;
};

}  // namespace bonbon
