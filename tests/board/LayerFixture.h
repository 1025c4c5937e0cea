// A fixture for the layer rules: the shipped catalogue (so covers, blockers and contraptions
// react as their real rows say), a board laid out from up to five pictures of text rows, top row
// first (pieces with the sim's tokens, covers, blockers, belts, multi-cell pieces; "." for none,
// a wall cover written "SZ2:1000" with its four sides up, down, left, right, a belt "LHLR:1"
// with its role, a multi-cell piece by its key at its anchor), no gravity (holes stay), and hooks
// that record the removal log, the collector's credits and the sounds.
#pragma once

#include "MatchFixture.h"
#include "board/LayerView.h"
#include "board/TopObj.h"

namespace bonbon::testing {

struct LayerHooks : RecordingHooks {
    void removeObj(const std::string& key, int row, int col) override {
        (void)row, (void)col;
        removed.push_back(key);
    }
    void RemoveTarget(const std::string& key, int row, int col) override {
        (void)row, (void)col;
        credited.push_back(key);
    }
    void refreshTarget(int count) override { jellyCounts.push_back(count); }
    void ResetComboSound() override { sounds.emplace_back("(combo reset)"); }
    int Removed(const std::string& key) const {
        return static_cast<int>(std::count(removed.begin(), removed.end(), key));
    }
    std::vector<std::string> removed;
    std::vector<std::string> credited;
    std::vector<int> jellyCounts;  // what each jelly refresh said is on the board
};

// How many cells of a board picture (text rows) hold `key`.
inline int CountKey(const std::vector<std::string>& rows, const std::string& key) {
    const Grid<std::string> tokens = ParseBoardRows(rows);
    int count = 0;
    for (int row = 0; row < tokens.Height(); ++row) {
        for (int col = 0; col < tokens.Width(); ++col)
            count += tokens.At(row, col) == key ? 1 : 0;
    }
    return count;
}

class LayerTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        DataManager& dm = DataManager::Get();
        dm.tables = GameTables{};
        dm.tables.LocalStaticLoadData(*dm.resources);
        BoardHooks::Install(&hooks);
    }
    void TearDown() override { BoardHooks::Install(nullptr); }

    void Board(const std::vector<std::string>& pieces, const std::vector<std::string>& covers = {},
               const std::vector<std::string>& blockers = {},
               const std::vector<std::string>& belts = {},
               const std::vector<std::string>& large = {}) {
        const Grid<std::string> tokens = ParseBoardRows(pieces);
        const Grid<std::string> tops = ParseBoardRows(covers);
        const Grid<std::string> bottoms = ParseBoardRows(blockers);
        const Grid<std::string> transfers = ParseBoardRows(belts);
        const Grid<std::string> ices = ParseBoardRows(large);
        Json level = TinyLevel(tokens.Width(), tokens.Height());
        for (int row = 0; row < tokens.Height(); ++row) {
            const int fileRow = tokens.Height() - 1 - row;
            for (int col = 0; col < tokens.Width(); ++col) {
                if (tokens.At(row, col) == "#") SetCell(level, "sub", fileRow, col, "N#@#0#@#");
                std::string top = tops.At(row, col);
                if (!top.empty() && top != ".") {
                    const size_t colon = top.find(':');
                    const std::string sides =
                        colon == std::string::npos ? "0" : top.substr(colon + 1);
                    SetCell(level, "top", fileRow, col, top.substr(0, colon) + "#0#" + sides + "#");
                }
                const std::string& bottom = bottoms.At(row, col);
                if (!bottom.empty() && bottom != ".")
                    SetCell(level, "barrier", fileRow, col, bottom + "#0#");
                std::string belt = transfers.At(row, col);
                if (!belt.empty() && belt != ".") {
                    std::replace(belt.begin(), belt.end(), ':', '#');
                    SetCell(level, "transfer", fileRow, col, belt + "#");
                }
                const std::string& ice = ices.At(row, col);
                if (!ice.empty() && ice != ".") SetCell(level, "ice", fileRow, col, ice + "#0#N#");
            }
        }
        ASSERT_TRUE(Load(level));
        GribSpawner::spawn->GribInit();
        TopSpawner::spawn->TopInit();
        LayPieces(tokens);
    }
    CandyObj* At(int row, int col) const { return CandySpawner::spawn->PieceAt(row, col); }
    std::string Cover(int row, int col) const { return TopSpawner::spawn->KeyAt(row, col); }
    std::shared_ptr<Top> CoverRecord(int row, int col) const {
        return TopSpawner::spawn->TopObjArray.At(row, col);
    }
    std::string Blocker(int row, int col) const {
        const auto& barrier = GribSpawner::spawn->BarrierArray.At(row, col);
        return barrier ? barrier->Key : "";
    }
    // One board pass, then the removals' timed steps.
    void Match(double seconds = 1.0) {
        RemoveControlle::Controlle->Check();
        runtime_->RunSeconds(seconds);
    }
    std::vector<std::string> Rows() const { return PieceLayerRows(); }
    LayerHooks hooks;
};

}  // namespace bonbon::testing
