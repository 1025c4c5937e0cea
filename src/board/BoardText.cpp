/*
 * Turns the board's layers into text, and text back into a grid. Rows walks the cell grid and asks
 * a callback for each token, so the three layer functions differ only in what they look up at a
 * cell. ParseBoardRows goes the other way and touches no spawner. Both directions flip the
 * vertical axis, since row 0 is the bottom of the board but the last line of the text.
 */
#include "board/BoardText.h"

#include <functional>

#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/TopSpawner.h"
#include "core/TextSplit.h"

namespace bonbon {
namespace {

std::vector<std::string> Rows(const std::function<std::string(int, int)>& token) {
    std::vector<std::string> rows;
    // Without a cell grid there are no rows at all; this also lets a callback use
    // GribSpawner::spawn unchecked, as BarrierLayerRows does.
    if (GribSpawner::spawn == nullptr) return rows;
    const auto& cells = GribSpawner::spawn->CellObjArray;
    for (int row = cells.Height() - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < cells.Width(); ++col) {
            if (col > 0) line += ' ';
            line += cells.At(row, col) == nullptr ? "#" : token(row, col);
        }
        rows.push_back(std::move(line));
    }
    return rows;
}

std::string OrDot(const std::string& key) {
    return key.empty() ? "." : key;
}

}  // namespace

std::vector<std::string> PieceLayerRows() {
    return Rows([](int row, int col) -> std::string {
        const CandyObj* piece = LivePieceAt(row, col);
        if (piece == nullptr) return ".";
        if (piece->candy.skillType == SkillType::NONE) return piece->candy.Key;
        return piece->candy.Key + "/" + std::string(SkillTypeName(piece->candy.skillType));
    });
}

std::vector<std::string> TopLayerRows() {
    return Rows([](int row, int col) {
        return OrDot(TopSpawner::spawn ? TopSpawner::spawn->KeyAt(row, col) : "");
    });
}

std::vector<std::string> BarrierLayerRows() {
    return Rows([](int row, int col) {
        const auto& barrier = GribSpawner::spawn->BarrierArray.At(row, col);
        return OrDot(barrier ? barrier->Key : "");
    });
}

Grid<std::string> ParseBoardRows(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    int width = 0;
    std::vector<std::vector<std::string_view>> tokens;
    for (const std::string& row : rows) {
        // The tokens are views into `rows`, which must stay unchanged until they are copied into
        // the grid below.
        tokens.push_back(SplitView(row, ' '));
        width = std::max(width, static_cast<int>(tokens.back().size()));
    }
    Grid<std::string> grid(height, width);
    for (int i = 0; i < height; ++i) {
        for (size_t j = 0; j < tokens[static_cast<size_t>(i)].size(); ++j) {
            grid.Set(height - 1 - i, static_cast<int>(j),
                     std::string(tokens[static_cast<size_t>(i)][j]));
        }
    }
    return grid;
}

}  // namespace bonbon
