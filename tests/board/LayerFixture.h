// A fixture for the layer rules: the shipped catalogue (so covers, blockers and contraptions
// react as their real rows say), a board laid out from three pictures of text rows, top row
// first (pieces with the sim's tokens, covers, blockers; "." for none, a wall cover written
// "SZ2:1000" with its four sides up, down, left, right), no gravity (holes stay), and hooks that
// record the removal log, the collector's credits and the sounds.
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
    int Removed(const std::string& key) const {
        return static_cast<int>(std::count(removed.begin(), removed.end(), key));
    }
    std::vector<std::string> removed;
    std::vector<std::string> credited;
};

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
               const std::vector<std::string>& blockers = {}) {
        const Grid<std::string> tokens = ParseBoardRows(pieces);
        const Grid<std::string> tops = ParseBoardRows(covers);
        const Grid<std::string> bottoms = ParseBoardRows(blockers);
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
            }
        }
        ASSERT_TRUE(Load(level));
        GribSpawner::spawn->GribInit();
        TopSpawner::spawn->TopInit();
        CandySpawner& spawner = *CandySpawner::spawn;
        spawner.CandyObjArray = Grid<engine::Handle<CandyObj>>(tokens.Height(), tokens.Width());
        for (int row = 0; row < tokens.Height(); ++row) {
            for (int col = 0; col < tokens.Width(); ++col) {
                const std::string& token = tokens.At(row, col);
                if (token == "." || token == "#") continue;
                const size_t slash = token.find('/');
                spawner.CandyInstantiate(row, col, token.substr(0, slash), CreateSkillType::NONE,
                                         "0");
                if (slash == std::string::npos) continue;
                bool known = false;
                const SkillType kind = SkillTypeFromName(token.substr(slash + 1), &known);
                ASSERT_TRUE(known) << token;
                At(row, col)->candy.skillType = kind;
            }
        }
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
