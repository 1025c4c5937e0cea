// Which pieces a shape removes and which piece becomes which special, for board passes and for
// the swap pass of a swapped piece.
#include "MatchFixture.h"
#include "board/SkillController.h"

namespace bonbon::testing {
namespace {

// One board and what it must look like afterwards. The strings run from the top row down while
// swappedRow counts from the bottom, so row 0 is the last string. A token such as A/V_SKILL is a
// piece with its special, and a dot in `after` is a cell left empty.
struct ShapeCase {
    const char* name;
    std::vector<std::string> before;
    int swappedRow;  // -1: a board pass; else the swap pass of the piece at this cell
    int swappedCol;
    std::vector<std::string> after;
};

class MatchShapes : public MatchTest, public ::testing::WithParamInterface<ShapeCase> {};

// The pass only marks pieces and picks the special. The half second of run time lets the marked
// pieces leave before the rows are read, and gaps stay as dots because nothing falls or refills
// here.
TEST_P(MatchShapes, RemovesTheLinesAndMakesTheSpecialAtTheRightPiece) {
    const ShapeCase& c = GetParam();
    Board(c.before);
    // A negative row means nothing was swapped, so the column is ignored and the whole board is
    // searched.
    if (c.swappedRow < 0) {
        Matcher().Check();
    } else {
        Matcher().CheckObj(At(c.swappedRow, c.swappedCol));
    }
    Run(0.5);
    EXPECT_EQ(Rows(), c.after);
}

// A row of four leaves a V_SKILL and a column of four an H_SKILL. With no swap the special lands
// on the leftmost piece of a row or the lowest of a column. In RowOfFourSwappedPiece the swapped
// cell (0, 3) takes it instead of (0, 1).
INSTANTIATE_TEST_SUITE_P(
    Shapes, MatchShapes,
    ::testing::Values(
        ShapeCase{"LineOfThree", {"B C D E", "A A A B"}, -1, 0, {"B C D E", ". . . B"}},
        ShapeCase{"BentThreeIsNoMatch", {"B A C E", "A A D B"}, -1, 0, {"B A C E", "A A D B"}},
        ShapeCase{"SquareIsNoMatch", {"A A C", "A A D"}, -1, 0, {"A A C", "A A D"}},
        ShapeCase{"SideNeighbourStays", {"B A D E", "A A A B"}, -1, 0, {"B A D E", ". . . B"}},
        ShapeCase{"RowOfFourAtRestLeftmost",
                  {"B C D E F", "C A A A A"},
                  -1,
                  0,
                  {"B C D E F", "C A/V_SKILL . . ."}},
        ShapeCase{"RowOfFourSwappedPiece",
                  {"B C D E F", "C A A A A"},
                  0,
                  3,
                  {"B C D E F", "C . . A/V_SKILL ."}},
        ShapeCase{"ColumnOfFourLowest",
                  {"A B", "A C", "A D", "A E"},
                  -1,
                  0,
                  {". B", ". C", ". D", "A/H_SKILL E"}},
        ShapeCase{"FiveMakesColourBomb",
                  {"B C D E F B", "A A A A A C"},
                  -1,
                  0,
                  {"B C D E F B", "G/C_SKILL . . . . C"}},
        ShapeCase{"TAtTheMeetingPiece",
                  {"B A C", "D A E", "A A A"},
                  -1,
                  0,
                  {"B . C", "D . E", ". A/T_SKILL ."}},
        ShapeCase{"LAtTheCorner",
                  {"A B C", "A D E", "A A A"},
                  -1,
                  0,
                  {". B C", ". D E", "A/L_SKILL . ."}},
        ShapeCase{"PlusAtTheCentre",
                  {"B A C", "A A A", "D A E"},
                  -1,
                  0,
                  {"B . C", ". A/T_SKILL .", "D . E"}},
        ShapeCase{"ColourBombsNeverLineUp", {"B C D", "G G G"}, -1, 0, {"B C D", "G G G"}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// Row 1 holds exactly three A, so its middle (1, 1) carries the score of 60 and its end (1, 0)
// does not. Row 0 holds four B from column 1 on, a longer line, so the pieces at columns 2 to 4
// carry none.
TEST_F(MatchTest, MiddleOfAnExactThreeShowsTheScoreAndLongerLinesDoNot) {
    Board({"B C D E F", "A A A C B", "C B B B B"});
    Matcher().Check();
    EXPECT_TRUE(At(1, 1)->candy.isPostMergeCandy);
    EXPECT_EQ(At(1, 1)->candy.imergeScore, 60);
    EXPECT_FALSE(At(1, 0)->candy.isPostMergeCandy);
    for (int col = 2; col <= 4; ++col)
        EXPECT_FALSE(At(0, col)->candy.isPostMergeCandy) << col;
}

TEST_F(MatchTest, ColourBombCountsTheChallengeOnce) {
    Board({"B C D E F B", "A A A A A C"});
    Matcher().Check();
    EXPECT_EQ(hooks.challenges["createcai"], 1);
    // The size is asserted first, because the next line indexes the list.
    ASSERT_EQ(hooks.passes.size(), 1u);
    EXPECT_TRUE(hooks.passes[0]);
}

// The cover sits on (0, 2), which leaves two A on either side of it. Neither half reaches three,
// so all five stay.
TEST_F(MatchTest, CoverSplitsALine) {
    Board({"B C D E F", "A A A A A"}, {". . . . .", ". . T . ."});
    Matcher().Check();
    Run(0.5);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"B C D E F", "A A A A A"}));
}

// The two lines share no cell and hang together only through neighbours of the same colour. One
// group gives one special, so the column of four goes completely and only (0, 0), the leftmost
// piece of the row, is kept.
TEST_F(MatchTest, TwoLinesOfFourInOneGroupMakeOneSpecialTheRowWins) {
    // The row of four (V_SKILL, 3) beats the column of four (H_SKILL, 2), joined at (1, 4).
    Board({"B C D E A", "C D E B A", "D E B C A", "E B C A A", "A A A A B"});
    Matcher().Check();
    Run(0.5);
    // (1, 3) joins the two lines around a bend and stays.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"B C D E .", "C D E B .", "D E B C .", "E B C A .",
                                                "A/V_SKILL . . . B"}));
}

TEST_F(MatchTest, StripedCornerOfAnLFiresAndBecomesTheWrappedSpecial) {
    Board({"A B C D", "A D E F", "A/V_SKILL A A B"});
    Matcher().Check();
    // The stripe swept its column on the spot (the corner itself stays, now an L special).
    EXPECT_EQ(At(0, 0)->candy.skillType, SkillType::L_SKILL);
    // The other pieces of column 0 belong to the L and would leave anyway, so the sound is what
    // shows that the old stripe really fired.
    EXPECT_TRUE(hooks.Played("line_blast"));
    Run(0.5);
    EXPECT_EQ(Rows(), (std::vector<std::string>{". B C D", ". D E F", "A/L_SKILL . . B"}));
}

// The busy piece is the third of the line. Its two resting neighbours must stay unmarked as well,
// or the line would be taken apart while one of its pieces is still moving.
TEST_F(MatchTest, BusyPieceHoldsItsWholeGroup) {
    Board({"B C D E", "A A A B"});
    At(0, 2)->candy.State = CandyState::MOVE;
    Matcher().Check();
    EXPECT_EQ(At(0, 0)->candy.State, CandyState::NONE);
    EXPECT_EQ(At(0, 1)->candy.State, CandyState::NONE);
}

// While isChange is set, a board pass leaves even a ready line of three alone. The run afterwards
// shows that nothing was merely put off.
TEST_F(MatchTest, SwapInProgressSkipsTheBoardPass) {
    Board({"B C D E", "A A A B"});
    Matcher().isChange = true;
    Matcher().Check();
    Run(0.5);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"B C D E", "A A A B"}));
}

}  // namespace
}  // namespace bonbon::testing
