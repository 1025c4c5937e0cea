/*
 * Checks what a fresh deal guarantees: no line of three, at least one possible move, the same
 * board for the same seed, and an early stop when no deal can work. Boards are compared as text
 * rows, which ParseBoardRows turns into a grid of tokens counted from the bottom; file row 0 of a
 * board four rows high is therefore token row 3. In the tokens "." is an empty cell, "#" is no
 * cell, and a special carries its kind after a slash. The remaining tests cover the frame, reads
 * outside the grid, clipped pieces and refill.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/BoardQueries.h"
#include "board/BoardText.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/MoveSearch.h"
#include "engine/Log.h"

namespace bonbon::testing {
namespace {

// True when some three equal plain keys stand in a row or a column.
bool HasLineOfThree(const Grid<std::string>& tokens) {
    // Near the right and top edges the second and third cells lie outside the grid. The search
    // relies on such reads giving a token that differs from a real key.
    auto same = [&](int r1, int c1, int r2, int c2, int r3, int c3) {
        const std::string& k = tokens.At(r1, c1);
        // Tokens are compared whole, so "A/H_SKILL" does not count as an "A" in a line.
        return !k.empty() && k != "." && k != "#" && k == tokens.At(r2, c2) &&
               k == tokens.At(r3, c3);
    };
    for (int r = 0; r < tokens.Height(); ++r) {
        for (int c = 0; c < tokens.Width(); ++c) {
            if (same(r, c, r, c + 1, r, c + 2) || same(r, c, r + 1, c, r + 2, c)) return true;
        }
    }
    return false;
}

class DealTest : public BoardTest {};

TEST_F(DealTest, DealsWithoutLinesAndWithAMoveForEverySeed) {
    Json level = TinyLevel(5, 4, {"A", "B", "C"});
    SetCell(level, "obj", 0, 0, "@#@#0#B#");  // fixed colour, also for every refill
    SetCell(level, "sub", 0, 4, "K#@#0#@#");  // a cell that starts empty
    SetCell(level, "obj", 3, 4, "A#1#0#@#");  // a striped start piece
    SetCell(level, "sub", 3, 0, "N#@#0#@#");  // no cell at all
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        // Restarting with the seed makes each board depend on that seed alone and not on the draws
        // of earlier rounds.
        Restart(seed);
        ASSERT_TRUE(Load(level));
        ASSERT_TRUE(BuildBoard());
        const auto rows = PieceLayerRows();
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_FALSE(HasLineOfThree(ParseBoardRows(rows)));
        EXPECT_TRUE(CheckStalemate().has_value());
        const Grid<std::string> tokens = ParseBoardRows(rows);
        EXPECT_EQ(tokens.At(3, 0), "B");
        EXPECT_EQ(tokens.At(3, 4), ".");
        EXPECT_EQ(tokens.At(0, 4), "A/H_SKILL");
        EXPECT_EQ(tokens.At(0, 0), "#");

        // The first deal has advanced the random source, so it must be seeded again before the
        // same board can come out.
        Restart(seed);
        ASSERT_TRUE(Load(level));
        ASSERT_TRUE(BuildBoard());
        EXPECT_EQ(PieceLayerRows(), rows);  // same seed, same board
    }
}

// Two colours on nine cells are a tight case: avoiding lines and still leaving a move pull against
// each other.
TEST_F(DealTest, ThreeByThreeWithTwoColoursAlwaysHasAMove) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Restart(seed);
        ASSERT_TRUE(Load(TinyLevel(3, 3, {"A", "B"})));
        ASSERT_TRUE(BuildBoard());
        EXPECT_FALSE(HasLineOfThree(ParseBoardRows(PieceLayerRows())));
        EXPECT_TRUE(CheckStalemate().has_value());
    }
}

TEST_F(DealTest, ImpossibleDealFailsBeforeTheBoardIsReady) {
    // Three cells in one row and a single colour: after "A A" the third cell could only complete a
    // line, so no draw fits.
    ASSERT_TRUE(Load(TinyLevel(3, 1, {"A"})));
    engine::LogCapture log;
    EXPECT_FALSE(BuildBoard());
    EXPECT_TRUE(log.Contains("deal failed lv200"));
    // One line for the whole deal, with the number of draws that found no colour.
    EXPECT_EQ(log.Count("create Candy Error 100+"), 1);
    EXPECT_TRUE(log.Contains("create Candy Error 100+ (1001 times)"));
    // The layer is empty again after the failure; the pieces that did fit are not left behind.
    EXPECT_EQ(PieceLayerRows(), std::vector<std::string>{". . ."});
    EXPECT_TRUE(GribSpawner::spawn->frame.empty());  // stopped before the frame
}

TEST_F(DealTest, PlusShapedBoardGetsInteriorCorners) {
    Json level = TinyLevel(3, 3, {"A", "B", "C"});
    // Taking away the four corner cells leaves a plus. Each missing corner makes one notch where
    // two arms meet, hence the four interior corners expected below.
    for (auto [r, c] : {std::pair{0, 0}, {0, 2}, {2, 0}, {2, 2}})
        SetCell(level, "sub", r, c, "N#@#0#@#");
    ASSERT_TRUE(Load(level));
    GribSpawner::spawn->GribInit();
    GribSpawner::spawn->CornerInit();
    int interior = 0;
    for (const FramePiece& piece : GribSpawner::spawn->frame) {
        if (piece.kind == CornerType::Interior) ++interior;
    }
    EXPECT_EQ(interior, 4);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(FramePictureName(GribSpawner::spawn->frame.front()).rfind("Pictures/frame/", 0), 0u);
}

TEST_F(DealTest, GridsReadOutsideAsNone) {
    ASSERT_TRUE(Load(TinyLevel(3, 3)));
    ASSERT_TRUE(BuildBoard());
    CandySpawner& spawner = *CandySpawner::spawn;
    // One step past each edge, then a cell far outside. Valid indices on this board run from 0 to
    // 2.
    for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {-5, -5}}) {
        EXPECT_TRUE(spawner.isNullGrid(r, c));
        EXPECT_EQ(spawner.PieceAt(r, c), nullptr);
        EXPECT_EQ(spawner.GetMapKey(r, c), "ERROR");
        // This call takes the column first, unlike its neighbours here.
        EXPECT_TRUE(GribSpawner::spawn->CheckSubNull(c, r));
        EXPECT_FALSE(CheckCandyNull(r, c, false));
    }
    // Counted from 1, the nine cells end at 9, so 0 and 10 are the first numbers outside on either
    // side.
    EXPECT_EQ(spawner.GetKeyFromData(0), "");
    EXPECT_EQ(spawner.GetKeyFromData(10), "");
}

TEST_F(DealTest, MultiCellPieceIsClippedAtTheEdge) {
    Json level = TinyLevel(3, 3);
    SetCell(level, "ice", 2, 2, "I4#0#N#");  // bottom-right anchor: its 2 x 2 reaches outside
    ASSERT_TRUE(Load(level));
    engine::LogCapture log;
    GribSpawner::spawn->GribInit();
    EXPECT_TRUE(log.Contains("multi-cell piece I4 at row 0 column 2 reaches past the board"));
    // Only the overhang is dropped; the anchor cell, file row 2 and so row 0, still gets its
    // piece.
    EXPECT_NE(GribSpawner::spawn->IceArray.At(0, 2), nullptr);
}

TEST_F(DealTest, RefillUsesTheCellsFixedKeyOrADrawnColour) {
    Json level = TinyLevel(3, 3);
    SetCell(level, "obj", 0, 0, "@#@#0#B#");
    SetCell(level, "obj", 0, 1, "@#@#0#G#");
    ASSERT_TRUE(Load(level));
    ASSERT_TRUE(BuildBoard());
    EXPECT_EQ(CandySpawner::spawn->PieceAt(2, 1), nullptr);  // "G": no piece at start
    CandySpawner::spawn->PieceAt(2, 0)->SceneObject::Destroy();
    CandySpawner::spawn->CandyObjArray.Set(2, 0, {});
    CandySpawner::spawn->ClearCandyDropObjArray();
    CandyObj* fixed = CandySpawner::spawn->createAndDropObjByPoint(1, 2, 0, 0);
    // The third argument is the column. Column 1 is marked "G", which leaves the cell empty at the
    // start but does not fix the refill, so a colour is drawn.
    CandyObj* drawn = CandySpawner::spawn->createAndDropObjByPoint(1, 2, 1, 0);
    ASSERT_NE(fixed, nullptr);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(fixed->candy.Key, "B");
    EXPECT_NE(std::string("ABC").find(drawn->candy.Key), std::string::npos);
    // The next pass starts with no key handed out.
    EXPECT_FALSE(CandySpawner::spawn->CandyDropObjArray.At(2, 1).empty());
    CandySpawner::spawn->ClearCandyDropObjArray();
    EXPECT_TRUE(CandySpawner::spawn->CandyDropObjArray.At(2, 1).empty());
    runtime_->RunSeconds(1.0);
    EXPECT_EQ(fixed->candy.State, CandyState::NONE);  // landed
    EXPECT_EQ(CandySpawner::spawn->PieceAt(2, 1), drawn);
}

}  // namespace
}  // namespace bonbon::testing
