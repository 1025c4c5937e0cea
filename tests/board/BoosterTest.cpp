// The in-level boosters on small hand-made boards: the cells each one takes, the pieces each
// refuses with nothing spent, the previews while aiming, the board held while a booster is open,
// and the effects that outlive the piece they were aimed at.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "FlowFixture.h"
#include "board/BoosterHand.h"
#include "board/BoosterInventory.h"
#include "board/SkillLevel.h"

namespace bonbon::testing {
namespace {

// Fires each in-level booster at small fixed boards and compares the rows, the stock and the hold
// on the board afterwards. Fire does the whole path: it adds one to the inventory, aims and
// releases through PlayBooster, then lets the effect run out. HoldOn stops halfway with the finger
// down, for previews and refused targets, and Vanish removes the aimed piece between the shot and
// its effect. Rows are written top first, but coordinates count rows from the bottom. These hooks
// also record score pop-ups, so the tests can check their cell, score and colour.
struct BoosterHooks : FlowHooks {
    void CreateScoreBubble(int row, int col, int score, int colour) override {
        bubbles.emplace_back(row, col, score, colour);
    }
    std::vector<std::tuple<int, int, int, int>> bubbles;  // row, col, score, colour
};

// Row 1 holds the aimed red "A" at column 2; reds are at (3,4), (2,1) as a colour-changing
// "A_B" and (0,3). A stone "ST" (type 7), a cake "DG" (type 8), a jelly machine and a chain
// segment sit where the brush and the refusals reach them.
const std::vector<std::string> kBoard = {
    "ST C D E A",
    "C A_B E B D",
    "GDFSQ E A C bgs1",
    "E D DG A C",
};

class BoosterTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        // Installed after the base SetUp so that this recorder is the one in place when the tests
        // run.
        BoardHooks::Install(&booster);
        GameTables& t = DataManager::Get().tables;
        // Replaces the whole piece table, so a key used on a board in these tests must have a row
        // here; the key cache is then built again from the new rows.
        t.dDataGameObj = ParseTable(
            "pieces\n"
            "key,type,shape,specialtype,remove,move,iscanmovedown,removebyskill,x\n"
            "A,1,1,,Y,Y,Y,Y,\nB,2,1,,Y,Y,Y,Y,\nC,3,1,,Y,Y,Y,Y,\nD,4,1,,Y,Y,Y,Y,\n"
            "E,5,1,,Y,Y,Y,Y,\nF,6,1,,Y,Y,Y,Y,\nG,100,1,100,Y,Y,Y,Y,\nA_B,47,1,300,Y,Y,Y,Y,\n"
            "ST,7,1,400,N,Y,N,N,\nDG,8,1,,N,Y,Y,N,\nGDFSQ,45,1,204,N,N,N,N,\n"
            "bgs1,11,1,,N,N,N,N,\nCHO,9,1,,N,N,N,Y,\n",
            "Data/GameObj");
        t.initKeyCache();
        inventory = std::make_shared<MemoryBoosterInventory>();
        // The fixture and the booster controller share one inventory, which lets a test read the
        // stock the controller has spent from.
        Boosters().SetInventory(inventory);
    }

    SkillLevel& Boosters() const { return *SkillLevel::action; }
    void Own(Put_SkillType kind, int count) { inventory->Add(kind, count); }
    // Aims the booster at the cell with one owned; true when it fired. Runs the effect out.
    bool Fire(Put_SkillType kind, int row, int col) {
        // Stocks one first, so a count of 0 afterwards means it was spent and a count of 1 means
        // it was refused.
        Own(kind, 1);
        const bool fired = PlayBooster(*runtime_, kind, row, col);
        Run(6.0);
        return fired;
    }
    // Opens the booster and holds the finger down on the cell.
    void HoldOn(Put_SkillType kind, int row, int col) {
        // Leaves the finger down and adds no stock: the test calls Own when it needs some, and
        // releases by itself. The single step lets the press be handled before anything is
        // checked.
        Boosters().CreateSkill(kind);
        runtime_->GetInput().Press(ScreenOf(row, col));
        runtime_->Step();
    }
    std::set<std::pair<int, int>> Tipped() const {
        std::set<std::pair<int, int>> cells;
        // The bounds are those of kBoard, 4 rows by 5 columns; tips on a larger board would be
        // missed.
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 5; ++col) {
                if (Boosters().CellTipShown(row, col)) cells.insert({row, col});
            }
        }
        return cells;
    }
    // Takes the piece off the board at once, as a cascade would have done by then.
    void Vanish(int row, int col) {
        CandyObj* piece = At(row, col);
        ASSERT_NE(piece, nullptr);
        // The cell is cleared before the piece is despawned, so the board doesn't keep pointing at
        // a piece that is gone. The ASSERT above leaves just this helper, not the calling test.
        piece->RemoveFromList(row, col);
        piece->DespawnCandy();
    }
    bool HandedBack() const {
        // All four must be off: no booster open, no hold on swaps, no booster in progress on the
        // board and no effect still running. A refused target fails this check, since its booster
        // stays open.
        return !Boosters().bskill_spoon && !Boosters().bskill_spoon_Switch &&
               !DataManager::Get().board.bSkillIng && !Boosters().EffectRunning();
    }

    BoosterHooks booster;
    std::shared_ptr<MemoryBoosterInventory> inventory;
};

struct TakeCase {
    const char* name;
    Put_SkillType kind;
    int row, col;
    // The rows expected once the effect has run out, top row first as in kBoard, with "." for an
    // emptied cell.
    std::vector<std::string> after;
};

class BoosterTakes : public BoosterTest, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(BoosterTakes, ItsCellsAndSpendsOne) {
    const TakeCase& c = GetParam();
    Board(kBoard);
    ASSERT_TRUE(Fire(c.kind, c.row, c.col));
    EXPECT_EQ(Rows(), c.after);
    EXPECT_EQ(inventory->Count(c.kind), 0);
    EXPECT_TRUE(HandedBack());
}

// Emptied cells stay empty on these boards, so the dots show exactly what was taken. For the spoon
// at (0, 2), row 0 is the last string, "E D DG A C", and its third piece, the cake, becomes ".".
INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterTakes,
    ::testing::Values(TakeCase{"SpoonTakesTheAimedPiece",
                               Put_SkillType::skill_spoon,
                               1,
                               2,
                               {"ST C D E A", "C A_B E B D", "GDFSQ E . C bgs1", "E D DG A C"}},
                      TakeCase{"SpoonTakesACake",
                               Put_SkillType::skill_spoon,
                               0,
                               2,
                               {"ST C D E A", "C A_B E B D", "GDFSQ E A C bgs1", "E D . A C"}},
                      TakeCase{"DropperTakesEveryRedColourChangingOnesToo",
                               Put_SkillType::skill_dropper,
                               1,
                               2,
                               {"ST C D E .", "C . E B D", "GDFSQ E . C bgs1", "E D DG . C"}},
                      TakeCase{"BrushClearsRowAndColumnButTheMachineAndTheChain",
                               Put_SkillType::skill_brush,
                               1,
                               2,
                               {"ST C . E A", "C A_B . B D", "GDFSQ . . . bgs1", "E D . A C"}}),
    [](const ::testing::TestParamInfo<TakeCase>& info) { return std::string(info.param.name); });

TEST_F(BoosterTest, CreamTurnsTheAimedPieceIntoARowColumnAreaOrDiagonalSpecial) {
    Board(kBoard);
    ASSERT_TRUE(Fire(Put_SkillType::skill_cream, 1, 2));
    // The special is drawn at random, so any of the four is accepted, but the piece must still be
    // an "A".
    const std::string token = ParseBoardRows(Rows()).At(1, 2);
    EXPECT_TRUE(token == "A/H_SKILL" || token == "A/V_SKILL" || token == "A/L_SKILL" ||
                token == "A/T_SKILL")
        << token;
    EXPECT_TRUE(HandedBack());

    // 24, 25, 30 and 20 chances in 99, never a colour bomb.
    engine::Random random(7);
    std::map<SkillType, int> drawn;
    // With 9900 draws, a chance of 24 in 99 comes to 2400. The standard deviation of the most
    // frequent kind is about 46 draws, so a tolerance of 250 is more than five times that, and the
    // fixed seed repeats the same draws on each run.
    for (int i = 0; i < 9900; ++i)
        ++drawn[SkillLevel::GetRSkill(random)];
    EXPECT_EQ(drawn.size(), 4u);
    EXPECT_NEAR(drawn[SkillType::H_SKILL], 2400, 250);
    EXPECT_NEAR(drawn[SkillType::V_SKILL], 2500, 250);
    EXPECT_NEAR(drawn[SkillType::L_SKILL], 3000, 250);
    EXPECT_NEAR(drawn[SkillType::T_SKILL], 2000, 250);
}

struct RefusalCase {
    const char* name;
    Put_SkillType kind;
    int row, col;
};

class BoosterRefuses : public BoosterTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BoosterRefuses, SpendingNothingChangingNothingAndAimingOn) {
    const RefusalCase& c = GetParam();
    Board(kBoard);
    Own(c.kind, 1);
    // Pressed and released by hand. After the refusal the booster must still be open, with its one
    // piece of stock, and no effect may have begun.
    HoldOn(c.kind, c.row, c.col);
    runtime_->GetInput().Release(ScreenOf(c.row, c.col));
    runtime_->Step();
    Run(3.0);
    EXPECT_EQ(Rows(), kBoard);
    EXPECT_EQ(inventory->Count(c.kind), 1);
    EXPECT_TRUE(Boosters().bskill_spoon);
    EXPECT_FALSE(DataManager::Get().board.bSkillIng);
}

// The targets are the stone at (3, 0), the cake at (0, 2) and the jelly machine at (1, 0). The
// cake is refused by the dropper and the cream, though the spoon takes it and a brush sweep clears
// it.
INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterRefuses,
    ::testing::Values(RefusalCase{"AStoneIsNeverAimedAt", Put_SkillType::skill_spoon, 3, 0},
                      RefusalCase{"TheDropperTakesColoursOnly", Put_SkillType::skill_dropper, 0, 2},
                      RefusalCase{"TheCreamTakesColoursOnly", Put_SkillType::skill_cream, 0, 2},
                      RefusalCase{"AJellyMachineIsNeverAimedAt", Put_SkillType::skill_brush, 1, 0}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// An empty stock ends differently from a refused target: the booster closes and the board is
// handed back, where a refused target leaves it open for another aim.
TEST_F(BoosterTest, WithNoneOwnedTheBoosterClosesWithNoEffect) {
    Board(kBoard);
    EXPECT_FALSE(PlayBooster(*runtime_, Put_SkillType::skill_spoon, 1, 2));
    Run(3.0);
    EXPECT_EQ(Rows(), kBoard);
    EXPECT_EQ(inventory->Count(Put_SkillType::skill_spoon), 0);
    EXPECT_FALSE(inventory->Spend(Put_SkillType::skill_spoon));  // never below 0
    EXPECT_TRUE(HandedBack());
}

struct ShuffleCase {
    const char* name;
    int moves;
    bool busyPiece;
};

class ShuffleBoosterRefuses : public BoosterTest,
                              public ::testing::WithParamInterface<ShuffleCase> {};

// A refused shuffle gives the board back at once instead of staying open to aim again, so
// HandedBack holds here although the stock is still 1.
TEST_P(ShuffleBoosterRefuses, SpendingNothingAndHandingTheBoardBack) {
    const ShuffleCase& c = GetParam();
    Board(kBoard);
    LevelManager::Get().iNowMove = c.moves;
    // One piece out of rest is enough to refuse the shuffle, even with the other pieces still.
    if (c.busyPiece) At(2, 2)->candy.State = CandyState::MOVING;
    EXPECT_FALSE(Fire(Put_SkillType::skill_xipai, 0, 0));
    EXPECT_EQ(inventory->Count(Put_SkillType::skill_xipai), 1);
    EXPECT_TRUE(HandedBack());
}

// Each case breaks one condition only: the first has no moves but a still board, the second has 5
// moves left, so the moving piece alone must cause the refusal.
INSTANTIATE_TEST_SUITE_P(Boosters, ShuffleBoosterRefuses,
                         ::testing::Values(ShuffleCase{"NoMovesLeft", 0, false},
                                           ShuffleCase{"APieceStillMoving", 5, true}),
                         [](const ::testing::TestParamInfo<ShuffleCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(BoosterTest, PreviewsFollowTheFingerAndAReleaseOffThePiecesOnlyHidesThem) {
    Board(kBoard);
    Own(Put_SkillType::skill_dropper, 1);
    HoldOn(Put_SkillType::skill_dropper, 1, 2);
    using Cells = std::set<std::pair<int, int>>;
    // Four cells count as red: the aimed "A", the two other plain ones and the colour-changing
    // "A_B" at (2, 1).
    EXPECT_EQ(Tipped(), (Cells{{1, 2}, {3, 4}, {2, 1}, {0, 3}}));
    runtime_->GetInput().Move(ScreenOf(3, 1));  // onto a "C"
    runtime_->Step();
    EXPECT_EQ(Tipped(), (Cells{{3, 1}, {2, 0}, {1, 3}, {0, 4}}));
    runtime_->GetInput().Move(ScreenOf(9, 9));  // off the board
    runtime_->Step();
    EXPECT_TRUE(Tipped().empty());
    runtime_->GetInput().Release(ScreenOf(9, 9));
    runtime_->Step();
    Run(3.0);
    EXPECT_EQ(Rows(), kBoard);
    EXPECT_TRUE(Boosters().bskill_spoon);
    EXPECT_EQ(inventory->Count(Put_SkillType::skill_dropper), 1);

    // The dropper is still open after the release off the board, so it is closed before the brush
    // is opened. No brush was added to the stock, which shows that the preview doesn't depend on
    // owning one.
    Boosters().CloseSkill();
    HoldOn(Put_SkillType::skill_brush, 1, 2);
    // The preview marks the full cross, five cells of row 1 and three more of column 2. That
    // includes the machine at (1, 0) and the chain at (1, 4), which the brush itself leaves
    // standing.
    EXPECT_EQ(Tipped(), (Cells{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {3, 2}, {2, 2}, {0, 2}}));
}

TEST_F(BoosterTest, ARefusedTargetKeepsTheBoardHeldSoNoSwapRuns) {
    // (1,0) "A" dragged right would line up three "A" in column 1.
    Play({"B A C D", "A C D B", "DG A B C"});
    // The board has to settle first, so that a swap which fails to run is held back by the open
    // booster and not by pieces still falling.
    ASSERT_TRUE(ToRest());
    Own(Put_SkillType::skill_dropper, 1);
    HoldOn(Put_SkillType::skill_dropper, 0, 0);  // a cake: the dropper refuses it
    runtime_->GetInput().Release(ScreenOf(0, 0));
    runtime_->Step();
    ASSERT_TRUE(Boosters().bskill_spoon);
    EXPECT_TRUE(Boosters().bskill_spoon_Switch);
    // The next press aims the open booster; it never swaps.
    Drag(1, 0, 60, 0);
    Lift();
    Run(6.0);
    // Without the hold, the drag would have made a match of three and counted as a move.
    EXPECT_EQ(Logic().iMoveCount, 0);
}

TEST_F(BoosterTest, TheDropperKeepsTheAimedCellAndColourWhenItsPieceIsGone) {
    Board(kBoard);
    Own(Put_SkillType::skill_dropper, 1);
    ASSERT_TRUE(PlayBooster(*runtime_, Put_SkillType::skill_dropper, 1, 2));
    // The shot has already been accepted, but its effect hasn't run yet; from here on the dropper
    // can't read the cell or colour from the piece.
    Vanish(1, 2);
    Run(6.0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"ST C D E .", "C . E B D", "GDFSQ E . C bgs1",
                                                "E D DG . C"}));
    // Colour 1 is the type of "A" in the table. The 60 fits the three reds left, at 20 a piece;
    // the vanished one adds nothing.
    EXPECT_EQ(booster.bubbles, (std::vector<std::tuple<int, int, int, int>>{{1, 2, 60, 1}}));
    EXPECT_TRUE(HandedBack());
}

class PieceGoneFirst : public BoosterTest, public ::testing::WithParamInterface<Put_SkillType> {};

// The single gap in the expected rows was made by Vanish, so neither booster touched another cell.
// Losing the target must still end the effect, or the board would stay held for good.
TEST_P(PieceGoneFirst, SpoonAndCreamSkipTheBoardButHandItBack) {
    Board(kBoard);
    Own(GetParam(), 1);
    ASSERT_TRUE(PlayBooster(*runtime_, GetParam(), 1, 2));
    Vanish(1, 2);
    Run(6.0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"ST C D E A", "C A_B E B D", "GDFSQ E . C bgs1",
                                                "E D DG A C"}));
    EXPECT_TRUE(HandedBack());
}

INSTANTIATE_TEST_SUITE_P(Boosters, PieceGoneFirst,
                         ::testing::Values(Put_SkillType::skill_spoon, Put_SkillType::skill_cream),
                         [](const ::testing::TestParamInfo<Put_SkillType>& info) {
                             return info.param == Put_SkillType::skill_spoon ? "Spoon" : "Cream";
                         });

// The colour has to be remembered from the aim, as the empty cell can't supply it. The scores fit
// 20 a piece: 40 for the two pieces left beside the aimed cell in row 1, and 60 for the three left
// in column 2.
TEST_F(BoosterTest, TheBrushPopUpsTakeTheRecordedColourOnceTheAimedCellIsEmpty) {
    Board(kBoard);
    Own(Put_SkillType::skill_brush, 1);
    ASSERT_TRUE(PlayBooster(*runtime_, Put_SkillType::skill_brush, 1, 2));
    Vanish(1, 2);
    Run(6.0);
    // One pop-up per sweep, both at the aimed cell in red; the aimed piece is no longer scored.
    EXPECT_EQ(booster.bubbles,
              (std::vector<std::tuple<int, int, int, int>>{{1, 2, 40, 1}, {1, 2, 60, 1}}));
    EXPECT_TRUE(HandedBack());
}

}  // namespace
}  // namespace bonbon::testing
