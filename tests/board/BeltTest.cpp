// Conveyor belts and multi-cell pieces on the shipped catalogue: a belt step shifts what stands
// on a line and wraps the last cell round; a line without end is skipped at play and refused in
// a level file; a multi-cell piece is collected once, when its footprint is free of blockers,
// also when a belt carried the last blocker away.
#include "LayerFixture.h"
#include "board/BarrierObj.h"
#include "board/BeltView.h"
#include "board/DropController.h"
#include "board/LevelDocument.h"
#include "engine/Log.h"

namespace bonbon::testing {
namespace {

// Four cells left to right; the last one turns up but ends the line.
const std::vector<std::string> kLine = {"LHLR:1 LHLR:0 LHLR:0 LVDU:2"};

class BeltTest : public LayerTest {
  protected:
    void Step() {
        DropController::Controlle->useTransfer();
        runtime_->RunSeconds(1.0);
    }
    std::string Token(int row, int col) const {
        const CandyObj* piece = At(row, col);
        return piece == nullptr ? "." : piece->candy.Key;
    }
};

TEST_F(BeltTest, StepShiftsEveryCellForwardAndWrapsTheLastIntoTheFirst) {
    Board({"A B/H_SKILL C D"}, {". Z . ."}, {". . SAND ."}, kLine);
    DropController::Controlle->useTransfer();
    const CandyObj* wrapped = At(0, 0);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->candy.Key, "D");
    EXPECT_LT(wrapped->GetNode()->Position().x, GetPositionByRowCol(0, 0).x)
        << "the last piece slides into the first cell from its left";
    runtime_->RunSeconds(1.0);
    EXPECT_EQ(Rows()[0], "D A B/H_SKILL C") << "pieces keep their colour and special";
    EXPECT_EQ(Cover(0, 2), "Z") << "the cover travels with its piece";
    EXPECT_EQ(Cover(0, 1), "");
    EXPECT_EQ(Blocker(0, 3), "SAND") << "and so does the blocker";
    EXPECT_EQ(Blocker(0, 2), "");
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(At(0, col)->candy.State, CandyState::NONE) << col;
        EXPECT_EQ(At(0, col)->candy.row, 0);
        EXPECT_EQ(At(0, col)->candy.col, col);
    }
    Step();
    EXPECT_EQ(Rows()[0], "C D A B/H_SKILL");
}

TEST_F(BeltTest, LineWithAnEmptyFirstCellStaysPut) {
    Board({". B C D"}, {}, {}, kLine);
    Step();
    EXPECT_EQ(Rows()[0], ". B C D");
}

// --- lines without end ---------------------------------------------------------------------------

struct EndlessCase {
    const char* name;
    std::vector<std::string> belts;  // one row of a board of the same width
};

const EndlessCase kEndless[] = {
    {"runs off the board", {"LHLR:1 LHLR:0 LHLR:0"}},
    {"reaches a cell that is no belt", {"LHLR:1 LHLR:0 . LVDU:2"}},
    {"reaches a chute", {"LHLR:1 LHLR:0 JU:0 LVDU:2"}},
    {"comes back to a cell of the line", {"LHLR:1 LHRL:0 LHLR:0 LVDU:2"}},
};

TEST_F(BeltTest, LineWithoutEndIsRefusedInALevelFile) {
    for (const EndlessCase& c : kEndless) {
        const int width = static_cast<int>(ParseBoardRows(c.belts).Width());
        Json level = TinyLevel(width, 1);
        const Grid<std::string> cells = ParseBoardRows(c.belts);
        for (int col = 0; col < width; ++col) {
            std::string cell = cells.At(0, col);
            if (cell == ".") continue;
            std::replace(cell.begin(), cell.end(), ':', '#');
            SetCell(level, "transfer", 0, col, cell + "#");
        }
        const auto read = ReadLevelDocument(level.dump(), DataManager::Get().tables);
        ASSERT_TRUE(std::holds_alternative<LevelDocumentError>(read)) << c.name;
        EXPECT_EQ(std::get<LevelDocumentError>(read).message,
                  "board.transfer row 0 column 0: belt line without end")
            << c.name;
    }
}

TEST_F(BeltTest, LineWithoutEndIsSkippedAtPlayAndToldOnce) {
    Board({"A B C D", "E F A B"}, {}, {}, {"LHLR:1 LHLR:0 LHLR:0 LVDU:2", kLine[0]});
    // The bottom line loses its end after the level was read (as a level editor might leave it).
    LevelManager::Get().transfer.Set(0, 3, "N#0#");
    engine::LogCapture log;
    Step();
    Step();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"C D A B", "E F A B"}))
        << "the sound line above still runs";
    EXPECT_EQ(log.Count("belt line without end at (0,0)"), 1);
}

// --- multi-cell pieces ---------------------------------------------------------------------------

TEST_F(BeltTest, LargePieceIsCollectedOnceWhenItsLastBlockerGoes) {
    // A 2 x 2 piece anchored at the top left under four sand blockers.
    Board({"A B C", "C A B"}, {}, {"SAND SAND .", "SAND SAND ."}, {}, {"IC4 . .", ". . ."});
    const std::pair<int, int> order[] = {{1, 0}, {0, 1}, {1, 1}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(hooks.Removed("IC4"), 0) << "blockers still on it: " << 4 - i;
        BarrierObj::CheckRemove(order[i].first, order[i].second);
    }
    EXPECT_EQ(hooks.Removed("IC4"), 1);
    EXPECT_EQ(GribSpawner::spawn->IceArray.At(0, 1), nullptr) << "every footprint cell is cleared";
    EXPECT_EQ(hooks.challenges["killxg"], 1);
    // A new blocker laid on a footprint cell and removed again finds no piece left to credit.
    GribSpawner::spawn->NewBarrier(1, 0, "SAND");
    BarrierObj::CheckRemove(1, 0);
    EXPECT_EQ(hooks.Removed("IC4"), 1);
}

TEST_F(BeltTest, LargePieceIsCollectedWhenABeltCarriesItsLastBlockerAway) {
    // A wide piece of two cells under the belt's last two cells; one blocker on it.
    Board({"A B C D"}, {}, {". . . SAND"}, kLine, {". . IC2H ."});
    Step();
    EXPECT_EQ(Blocker(0, 0), "SAND") << "the blocker wrapped round to the first cell";
    EXPECT_EQ(hooks.Removed("IC2H"), 1);
    Step();
    EXPECT_EQ(hooks.Removed("IC2H"), 1);
}

TEST_F(BeltTest, LargePieceUnderABlockerTheBeltBringsInStaysOnTheBoard) {
    Board({"A B C D"}, {}, {". . SAND SAND"}, kLine, {". . IC2H ."});
    Step();
    EXPECT_EQ(hooks.Removed("IC2H"), 0) << "the blocker from (0, 2) is now on (0, 3)";
    EXPECT_NE(GribSpawner::spawn->IceArray.At(0, 3), nullptr);
}

}  // namespace
}  // namespace bonbon::testing

namespace bonbon::testing {
namespace {

TEST_F(BeltTest, EveryBeltChuteAndLargePieceHasItsPicture) {
    const GameTables& tables = DataManager::Get().tables;
    const engine::Resources& resources = *DataManager::Get().resources;
    for (const std::string& key : tables.dDataGameTransfer.Keys()) {
        if (!key.empty()) {
            EXPECT_TRUE(resources.Find(layerview::BeltPicture(key))) << key;
        }
    }
    for (const std::string& key : tables.dDataIce.Keys()) {
        if (key.empty()) continue;
        EXPECT_TRUE(resources.Find(layerview::IceCreamPicture(key))) << key;
        const auto [rows, columns] = GribSpawner::GetPosList(tables.dDataIce.Int(key, "shape"),
                                                             tables.dDataIce.Int(key, "direction"));
        EXPECT_TRUE(resources.Find(layerview::IceCreamRimPicture(columns, rows))) << key;
    }
}

}  // namespace
}  // namespace bonbon::testing
