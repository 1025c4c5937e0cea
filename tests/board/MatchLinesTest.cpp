// The line walks of a piece, bends that make nothing, and cakes collected in the same pass as a
// removal or without one.
#include "MatchFixture.h"
#include "board/RemoveControlleLines.h"

namespace bonbon::testing {
namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells CellsOf(const CandyList& line) {
    Cells cells;
    for (const CandyObj* piece : line)
        cells.emplace_back(piece->candy.row, piece->candy.col);
    return cells;
}

TEST_F(MatchTest, LinesRunFarthestFirstAroundTheBonusAndStopAtTheMoverAndCovers) {
    Board({"A A B A A A"}, {". . . . T ."});
    CandyObj* mover = At(0, 2);
    CandyObj* right = At(0, 3);
    EXPECT_EQ(CellsOf(GetRow(*mover, 0, 2, 1)), (Cells{{0, 0}, {0, 1}, {0, 3}}));
    EXPECT_EQ(CellsOf(GetRow(*mover, 0, 2, 1, mover)), (Cells{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    // Judging (0, 3) moved to (0, 2): its own cell never joins the line.
    EXPECT_EQ(CellsOf(GetRow(*right, 0, 2, 1)), (Cells{{0, 0}, {0, 1}}));
    // No neighbour of the colour: empty even with a bonus piece; a covered start: empty.
    EXPECT_TRUE(GetRow(*mover, 0, 2, 2, mover).empty());
    EXPECT_TRUE(GetRow(*At(0, 4), 0, 4, 1).empty());

    Board({"A", "A", "B", "A", "A"});
    EXPECT_EQ(CellsOf(GetCollumn(*At(2, 0), 2, 0, 1)), (Cells{{4, 0}, {3, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(CellsOf(GetTop(*At(2, 0), 2, 0, 1)), (Cells{{3, 0}, {4, 0}}));
}

TEST_F(MatchTest, BendMarksItsGroupButChangesNothingWhileALineBesideItGoes) {
    Board({"B C E D", "A B C D", "A A C D"});
    Matcher().Check();
    for (auto [row, col] : Cells{{0, 0}, {0, 1}, {1, 0}}) {
        EXPECT_EQ(At(row, col)->candy.State, CandyState::NONE) << row << "," << col;
    }
    EXPECT_FALSE(At(0, 0)->candy.isCheck);  // the start of the search is not marked
    EXPECT_TRUE(At(0, 1)->candy.isCheck);
    EXPECT_TRUE(At(1, 0)->candy.isCheck);
    Run(0.5);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"B C E .", "A B C .", "A A C ."}));
    EXPECT_EQ(hooks.passes, std::vector<bool>{true});
}

TEST_F(MatchTest, CakeOnItsCoverIsCollectedWithOrWithoutARemovalInThePass) {
    struct Case {
        std::vector<std::string> rows;
        bool line;
    };
    const Case cases[] = {{{"DG B C", "A A A"}, true}, {{"DG B C", "A C B"}, false}};
    for (const Case& c : cases) {
        hooks.passes.clear();
        Board(c.rows, {"S . .", ". . ."});
        Matcher().Check();
        EXPECT_EQ(At(1, 0)->candy.State, CandyState::REMOVING) << c.rows[1];
        EXPECT_EQ(hooks.passes, std::vector<bool>{c.line}) << c.rows[1];
    }
}

}  // namespace
}  // namespace bonbon::testing
