/*
 * Checks how gravity, refill, walls, doors and covers move pieces, mostly step by step. Play lays
 * out rows written top first and switches the frame loop on, so the first step already makes
 * pieces fall; ToRest then runs until the board settles.
 */
#include "FlowFixture.h"
#include "board/TopSpawner.h"

namespace bonbon::testing {
namespace {

TEST_F(FlowTest, PiecesFallOnTheBeatAndRefillEntersFromAbove) {
    Play({"B", ".", "."});
    CandyObj* falling = At(2, 0);
    runtime_->Step();  // the first beat
    // The grid is updated when the fall begins, so the piece already owns its target cell while
    // its state is still MOVE.
    EXPECT_EQ(At(0, 0), falling);
    EXPECT_EQ(falling->candy.State, CandyState::MOVE);
    ASSERT_NE(At(1, 0), nullptr);  // the first new piece, entering one row above the top
    ASSERT_NE(At(2, 0), nullptr);
    runtime_->RunSteps(19);  // two cells: 0.234 x sqrt(2) s = 20 steps
    EXPECT_EQ(falling->candy.State, CandyState::MOVE);
    // The beat's own step starts the fall, so 20 steps of movement end on the 21st.
    runtime_->Step();
    EXPECT_EQ(falling->candy.State, CandyState::NONE);
    ASSERT_TRUE(ToRest());
}

TEST_F(FlowTest, HolesAndWallsCloseAColumnToRefill) {
    struct Case {
        std::vector<std::string> rows, covers;
    };
    // The last two cases wall off the same border, once from the cell above and once from the one
    // below.
    for (const Case& c : {Case{{"B", "#", "."}, {}}, Case{{"B", "."}, {"SZ#0#0100", "."}},
                          Case{{"B", "."}, {".", "SZ#0#1000"}}}) {
        SetUp();
        Play(c.rows, c.covers);
        ASSERT_TRUE(ToRest());
        EXPECT_EQ(Rows(), c.rows);
        TearDown();
    }
}

TEST_F(FlowTest, ABlockedColumnFillsDiagonally) {
    // The rock cannot fall, so the hole beneath it can be filled only from the sides.
    Play({"A B C", "D ROCK E", "F . A"});
    CandyObj* left = At(1, 0);
    CandyObj* right = At(1, 2);
    runtime_->Step();
    const CandyObj* slid = At(0, 1);
    EXPECT_TRUE(slid == left || slid == right);
    EXPECT_TRUE(slid->candy.binclinedDrop);
    ASSERT_TRUE(ToRest());
    for (const std::string& row : Rows())
        EXPECT_EQ(row.find('.'), std::string::npos) << row;
}

TEST_F(FlowTest, ADoorPullsTheEntrancePieceIntoItsExit) {
    Play({"A #", "B #", "C ."}, {". .", "I#1 .", ". O#1"});
    CandyObj* entering = At(1, 0);
    runtime_->Step();
    EXPECT_EQ(At(0, 1), entering);
    // 0.1207 s at 60 steps a second is 7.2 steps, so the eighth completes it.
    runtime_->RunSteps(8);  // the door movement: 0.1207 s
    EXPECT_EQ(entering->candy.State, CandyState::NONE);
    ASSERT_TRUE(ToRest());
}

TEST_F(FlowTest, CoverColumnsKnowTheirLowestExitAndHoldingCover) {
    Board({"A B C", "D E F", "A B C"}, {"T . O#1", ". T .", ". T O#1"});
    const TopSpawner& covers = *TopSpawner::spawn;
    // Column 1 has "T" in rows 1 and 0, so 0 is its lowest; -1 means none, also for columns
    // outside the board.
    const std::vector<std::pair<int, int>> exitAndHolding = {{-1, 2}, {-1, 0}, {0, -1}};
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(covers.LowestDoorExitRow(col), exitAndHolding[col].first) << col;
        EXPECT_EQ(covers.LowestHoldingRow(col), exitAndHolding[col].second) << col;
    }
    EXPECT_EQ(covers.LowestHoldingRow(3), -1);
    EXPECT_EQ(covers.LowestDoorExitRow(-1), -1);
}

TEST_F(FlowTest, ALandingLineCascades) {
    Play({"C B C D", "D A E C", "E A D E", "A C B B", "D E C D"});
    Drag(1, 0, 60, 0);  // the "A" right: three "A" in column 1
    // The swap counts as a move while the finger is still down.
    ASSERT_EQ(Logic().iMoveCount, 1);
    Lift();
    ASSERT_TRUE(ToRest());
    // The "B" from the top falls between two "B" and goes with them.
    EXPECT_GE(std::count(flow.removed.begin(), flow.removed.end(), "A"), 3);
    EXPECT_GE(std::count(flow.removed.begin(), flow.removed.end(), "B"), 3);
}

}  // namespace
}  // namespace bonbon::testing
