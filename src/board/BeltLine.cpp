/*
 * Works out where conveyor belts run, using only the cells and table passed in and a constant
 * table of belt shapes. BeltLineStarts finds the cells where lines begin; BuildBeltLine follows
 * one line, adding each key's offset until it meets the end role.
 */
#include "board/BeltLine.h"

#include <algorithm>
#include <array>
#include <string>

#include "board/LevelDocument.h"

namespace bonbon {
namespace {

struct BeltRow {
    std::string_view key;
    BeltGeometry geometry;
};

// Row + 1 is up, column + 1 is right. The plain corners turn a loop running clockwise on the
// screen, the "2" corners one running the other way.
constexpr BoardCell kUp{1, 0}, kDown{-1, 0}, kLeft{0, -1}, kRight{0, 1};
// Each row holds the step to the next cell, then the entry side. LHLR steps to column + 1 and is
// entered from column - 1.
constexpr std::array<BeltRow, 12> kBelts = {{
    {"CDL", {kUp, kRight}},
    {"CDR", {kLeft, kUp}},
    {"CUL", {kRight, kDown}},
    {"CUR", {kDown, kLeft}},
    {"CDL2", {kRight, kRight}},
    {"CDR2", {kUp, kUp}},
    {"CUL2", {kDown, kDown}},
    {"CUR2", {kLeft, kLeft}},
    {"LHLR", {kRight, kLeft}},
    {"LHRL", {kLeft, kRight}},
    {"LVUD", {kDown, kUp}},
    {"LVDU", {kUp, kDown}},
}};

}  // namespace

std::optional<BeltGeometry> BeltGeometryOf(std::string_view key) {
    for (const BeltRow& row : kBelts) {
        if (row.key == key) return row.geometry;
    }
    return std::nullopt;
}

bool IsBeltCell(const std::string& cell, const DataTable& transferTable) {
    const std::string key = CellField(cell, 0);
    return transferTable.Has(key) && transferTable.Text(key, "function") == "2";
}

bool IsBeltLineStart(const std::string& cell, const DataTable& transferTable) {
    return IsBeltCell(cell, transferTable) && CellField(cell, 1) == "1";
}

std::vector<BoardCell> BuildBeltLine(const Grid<std::string>& transfer,
                                     const DataTable& transferTable, BoardCell first) {
    const size_t most = static_cast<size_t>(transfer.Height()) * transfer.Width();
    std::vector<BoardCell> line{first};
    while (true) {
        const BoardCell at = line.back();
        // Must precede At, since an offset can lead off the board.
        if (!transfer.Contains(at.row, at.col)) return {};
        const std::string& cell = transfer.At(at.row, at.col);
        if (!IsBeltCell(cell, transferTable)) return {};
        // Tested before the geometry, so a last cell needs no row in kBelts, and a first cell of
        // role "2" is a line of one.
        if (CellField(cell, 1) == "2") return line;
        const auto geometry = BeltGeometryOf(CellField(cell, 0));
        // On a 3 x 3 board the ninth cell must be the end; otherwise the walk gives up.
        if (!geometry || line.size() >= most) return {};
        const BoardCell next{at.row + geometry->next.row, at.col + geometry->next.col};
        // A loop without an end is caught when it returns to a cell already in the line.
        if (std::find(line.begin(), line.end(), next) != line.end()) return {};
        line.push_back(next);
    }
}

std::vector<BoardCell> BeltLineStarts(const Grid<std::string>& transfer,
                                      const DataTable& transferTable) {
    std::vector<BoardCell> starts;
    for (int col = 0; col < transfer.Width(); ++col) {
        for (int row = 0; row < transfer.Height(); ++row) {
            if (IsBeltLineStart(transfer.At(row, col), transferTable)) starts.push_back({row, col});
        }
    }
    return starts;
}

}  // namespace bonbon
