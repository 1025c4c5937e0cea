// The move searches on hand-made boards: each line-up pattern, the options of the plain search,
// locks, walls and covers that block, and the searches that prefer specials.
#include "MatchFixture.h"
#include "board/MoveSearch.h"
#include "board/MoveSearchBoard.h"

namespace bonbon::testing {
namespace {

using O = OrientationType;

// The expected cells count rows from the bottom, so (0, 0) is the first piece of the last string.
// Pieces that stay put carry O::NONE and the dragged one carries its direction. An empty optional
// means that the search must find nothing.
struct Case {
    const char* name;
    std::vector<std::string> rows;    // top row first
    std::vector<std::string> covers;  // same shape, "." for none; empty: no covers
    std::optional<MoveRecord> expected;
};

// Turns a result into text so that a failed case prints readable cells. The direction appears as
// its enum number, and a missing record reads "nothing", which keeps it apart from an empty
// record.
std::string Describe(const std::optional<MoveRecord>& record) {
    if (!record) return "nothing";
    std::string text;
    for (const auto& [cell, o] : *record) {
        text += "(" + std::to_string(cell.row) + "," + std::to_string(cell.col) + ")" +
                std::to_string(static_cast<int>(o)) + " ";
    }
    return text;
}

// Pieces: colours A..C, the colour bomb G, a movable filler P that never lines up, a rock R that
// neither moves nor lines up, and H that a neighbouring match removes. Covers: T keeps its piece
// out of lines, Z holds its piece in place, SZ carries walls.
class MoveSearchTest : public MatchTest {
  protected:
    // The base set-up runs first, so the two tables put in here are the ones that stand. The key
    // cache is built last, once both have been replaced.
    void SetUp() override {
        MatchTest::SetUp();
        GameTables& t = DataManager::Get().tables;
        t.dDataGameObj = ParseTable(
            "pieces\nkey,type,shape,specialtype,remove,move,hintRemove,x\n"
            "A,1,1,,Y,Y,N,\nB,2,1,,Y,Y,N,\nC,3,1,,Y,Y,N,\nG,100,1,100,Y,Y,N,\n"
            "P,30,1,,N,Y,N,\nR,40,1,,N,N,N,\nH,41,1,,N,N,Y,\nCHO,9,1,,N,N,N,\n",
            "Data/GameObj");
        t.dDataGameTop = ParseTable(
            "covers\nkey,type,shuffle,downmove,x\nT,1,N,N,\nZ,8,Y,N,\nSZ,9,N,Y,\n", "Data/GameTop");
        t.initKeyCache();
    }

    // Takes a plain function pointer, so a search with parameters has to be wrapped in a lambda
    // without captures. Each case lays out its own board, and the case name is the only hint in a
    // failure as to which one broke.
    void ExpectCases(std::optional<MoveRecord> (*search)(), const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            Board(c.rows, c.covers);
            EXPECT_EQ(Describe(search()), Describe(c.expected)) << c.name;
        }
    }
};

TEST_F(MoveSearchTest, PlainSearchFindsEachPatternAndHonoursLocksWallsAndCovers) {
    const std::vector<std::string> pair = {"A P P P", "P A A P"};
    // The A at (1, 0) drops to (0, 0) and completes the row with (0, 1) and (0, 2). The two
    // waiting pieces are listed first and the mover last.
    const MoveRecord pairMove = {{{0, 1}, O::NONE}, {{0, 2}, O::NONE}, {{1, 0}, O::Down}};
    // Most cases reuse the pair board and change one thing, so a different answer can only come
    // from that change. In the wall covers the first of the last four digits closes the upper side
    // and the second the lower one. That is why 0100 on the mover or 1000 on the destination stops
    // the downward drag, while 1011 on the mover lets it through.
    const std::vector<Case> cases = {
        {"horizontal pair", pair, {}, pairMove},
        {"vertical pair",
         {"A P", "A P", "P P", "A P"},
         {},
         MoveRecord{{{2, 0}, O::NONE}, {{3, 0}, O::NONE}, {{0, 0}, O::Up}}},
        {"vertical gap",
         {"A P", "P A", "A P"},
         {},
         MoveRecord{{{0, 0}, O::NONE}, {{2, 0}, O::NONE}, {{1, 1}, O::Left}}},
        {"horizontal gap",
         {"P A P", "A P A"},
         {},
         MoveRecord{{{0, 0}, O::NONE}, {{0, 2}, O::NONE}, {{1, 1}, O::Down}}},
        {"no move", {"P P P", "A P A"}, {}, std::nullopt},
        {"mover held by a cover", pair, {"Z . . .", ". . . ."}, std::nullopt},
        {"destination held by a cover", pair, {". . . .", "Z . . ."}, std::nullopt},
        {"destination cannot move", {"A P P P", "R A A P"}, {}, std::nullopt},
        {"wall under the mover", pair, {"SZ#0#0100 . . .", ". . . ."}, std::nullopt},
        {"wall over the destination", pair, {". . . .", "SZ#0#1000 . . ."}, std::nullopt},
        {"wall elsewhere on the mover", pair, {"SZ#0#1011 . . .", ". . . ."}, pairMove},
        {"mover under a line-blocking cover", pair, {"T . . .", ". . . ."}, std::nullopt},
        {"anchor under a line-blocking cover", pair, {". . . .", ". T . ."}, std::nullopt},
        {"both anchors under line-blocking covers", pair, {". . . .", ". T T ."}, std::nullopt},
    };
    // The lambda supplies the default options, since a function pointer cannot carry default
    // arguments.
    ExpectCases([] { return CheckStalemate(); }, cases);
}

// Both moves are on one board, so each option has to pass over the A move that the plain search
// returns. The B at (1, 3) drops to (0, 3) beside (0, 4) and (0, 5). It meets all three wishes: Z
// holds (0, 5), B is type 2, and H at (1, 4) touches the line from above.
TEST_F(MoveSearchTest, PlainSearchOptionsPickTheMoveTheyAskFor) {
    struct Wants : RecordingHooks {
        bool isTargetCandy(int candyType) override { return candyType == 2; }
    } wants;
    BoardHooks::Install(&wants);
    // A plain A move first in scan order; a B move whose anchor a cover holds, whose colour the
    // objectives want and which lies next to a piece a match removes.
    Board({"A P P B H P", "P A A P B B"}, {". . . . . .", ". . . . . Z"});
    const MoveRecord aMove = {{{0, 1}, O::NONE}, {{0, 2}, O::NONE}, {{1, 0}, O::Down}};
    const MoveRecord bMove = {{{0, 4}, O::NONE}, {{0, 5}, O::NONE}, {{1, 3}, O::Down}};
    EXPECT_EQ(CheckStalemate(), aMove);
    EXPECT_EQ(CheckStalemate(true, false, false), bMove) << "a held anchor";
    EXPECT_EQ(CheckStalemate(false, true, false), bMove) << "an objective colour";
    EXPECT_EQ(CheckStalemate(false, false, true), bMove) << "next to a removable obstacle";

    // With the win flag set the answer is the single cell (0, 0) without a direction, although the
    // board still holds both moves.
    DataManager::Get().board.isWinFlag = true;
    EXPECT_EQ(CheckStalemate(), (MoveRecord{{{0, 0}, O::NONE}}));
}

// The answer names two neighbouring specials, the second with the direction that drags it onto the
// first. In the tie all pairs weigh the same, and (0, 0) with the piece above it comes before (0,
// 0) with the one to its right.
TEST_F(MoveSearchTest, SpecialsSideBySideGiveTheHeaviestPair) {
    const std::vector<Case> cases = {
        {"colour bomb and area bomb beat row and column",
         {"A/H_SKILL B/V_SKILL P P", "P P G/C_SKILL C/L_SKILL"},
         {},
         MoveRecord{{{0, 2}, O::NONE}, {{0, 3}, O::Left}}},
        {"equal weights keep the first in scan order",
         {"A/H_SKILL B/H_SKILL", "B/H_SKILL A/H_SKILL"},
         {},
         MoveRecord{{{0, 0}, O::NONE}, {{1, 0}, O::Down}}},
        {"a held partner does not count",
         {"A/H_SKILL B/V_SKILL", "P P"},
         {". Z", ". ."},
         std::nullopt},
        {"a single special has no pair", {"A/H_SKILL P", "P P"}, {}, std::nullopt},
    };
    ExpectCases(CheckStalemateTipSkillToSkill_Precedence, cases);
}

// Here the bomb itself is the mover and is listed first, with its partner after it. In the first
// case the bomb at (0, 0) has a wall towards the A on its right and a rock above, so the search
// goes on to the bomb at (1, 2), which can drop onto the A below it.
TEST_F(MoveSearchTest, ColourBombHintPassesOverABombWithoutAFreePartner) {
    const std::vector<Case> cases = {
        {"walled and unmatchable neighbours",
         {"R R G/C_SKILL", "G/C_SKILL A A"},
         {". . .", "SZ#0#0001 . ."},
         MoveRecord{{{1, 2}, O::Down}, {{0, 2}, O::NONE}}},
        {"partners tried right, below, left, above",
         {"P A P", "A G/C_SKILL A", "P A P"},
         {},
         MoveRecord{{{1, 1}, O::Right}, {{1, 2}, O::NONE}}},
        {"a held bomb", {"G/C_SKILL A"}, {"Z ."}, std::nullopt},
    };
    ExpectCases(CheckSkillForCai, cases);
}

// The A move is the first one a plain search would meet, but it sets off no special. The B move
// wins because its mover at (1, 3) carries a V_SKILL. Without any special the hint stays empty,
// even on a board that has a legal move.
TEST_F(MoveSearchTest, ReleaseHintTakesTheHeaviestLineUpAndNeverAPlainOne) {
    const std::vector<Case> cases = {
        {"the move with a special wins",
         {"A P P B/V_SKILL P P", "P A A P B B"},
         {},
         MoveRecord{{{0, 4}, O::NONE}, {{0, 5}, O::NONE}, {{1, 3}, O::Down}}},
        {"plain pieces only", {"A P P P", "P A A P"}, {}, std::nullopt},
    };
    ExpectCases(CheckStalemateTipReleaseSkill_Precedence, cases);
}

// A record lists the pieces that wait and then the one dragged into the gap. In the T case,
// dragging (1, 0) right would complete a column of four, yet (0, 1) moved up joins a row of three
// and a column of three at (1, 1), and that shape is preferred. In the square case, (0, 2) moved
// left gives only a block of two by two, which counts as no line.
TEST_F(MoveSearchTest, CreateHintFindsEachShapeInItsOrderOfPreference) {
    const std::vector<Case> cases = {
        {"line of five beats the four it also makes",
         {"A A P A A", "P P A P P"},
         {},
         MoveRecord{{{1, 0}, O::NONE},
                    {{1, 1}, O::NONE},
                    {{1, 3}, O::NONE},
                    {{1, 4}, O::NONE},
                    {{0, 2}, O::Up}}},
        {"T beats the vertical four of an earlier cell",
         {"P A P", "P A P", "A P A", "P A P"},
         {},
         MoveRecord{{{1, 0}, O::NONE},
                    {{1, 2}, O::NONE},
                    {{2, 1}, O::NONE},
                    {{3, 1}, O::NONE},
                    {{0, 1}, O::Up}}},
        {"L",
         {"P P A P", "P P A P", "A A P A"},
         {},
         MoveRecord{{{1, 2}, O::NONE},
                    {{2, 2}, O::NONE},
                    {{0, 1}, O::NONE},
                    {{0, 0}, O::NONE},
                    {{0, 3}, O::Left}}},
        {"vertical four",
         {"P A", "A P", "P A", "P A"},
         {},
         MoveRecord{{{3, 1}, O::NONE}, {{1, 1}, O::NONE}, {{0, 1}, O::NONE}, {{2, 0}, O::Right}}},
        {"horizontal four",
         {"A P A A", "P A P P"},
         {},
         MoveRecord{{{1, 0}, O::NONE}, {{1, 2}, O::NONE}, {{1, 3}, O::NONE}, {{0, 1}, O::Up}}},
        {"a blocked drag makes nothing",
         {"A P A A", "P A P P"},
         {". . . .", ". SZ#0#1000 . ."},
         std::nullopt},
        {"a square is no shape", {"A A P", "A P A"}, {}, std::nullopt},
    };
    ExpectCases(CheckStalemateTipCreateSkill_Precedence, cases);
}

// The stalemate test runs its searches as one run over one read of the board: a board that
// changes once the run is over is read afresh, by a later run as by a lone search.
TEST_F(MoveSearchTest, ARunOfSearchesSharesOneReadThatDiesWithTheRun) {
    const MoveRecord pairMove = {{{0, 1}, O::NONE}, {{0, 2}, O::NONE}, {{1, 0}, O::Down}};
    Board({"A P P P", "P A A P"});
    {
        // The first search inside the run reads the board, and later ones reuse that read for as
        // long as the outermost object lives.
        const SameBoardSearches outer;
        EXPECT_EQ(CheckStalemate(), pairMove);
        {
            const SameBoardSearches inner;
            // The A that could drop is gone from the new board, so the old answer below can only
            // come from the shared read. Code that changes the board inside a run therefore gets
            // answers about the earlier board.
            Board({"P P P P", "P A A P"});
            EXPECT_EQ(CheckStalemate(), pairMove) << "a nested run goes on from the outer read";
        }
        EXPECT_EQ(CheckStalemate(), pairMove) << "the outer run still holds its read";
    }
    EXPECT_EQ(CheckStalemate(), std::nullopt) << "a lone search after the run";
    // The new run starts without a read. Its first search takes in the board without a move, and
    // the board laid out after that goes unseen.
    const SameBoardSearches next;
    EXPECT_EQ(CheckStalemate(), std::nullopt) << "the next run";
    Board({"A P P P", "P A A P"});
    EXPECT_EQ(CheckStalemate(), std::nullopt) << "within the next run, its own first read";
}

// A cell outside the board counts as held, so a drag across the edge is refused in the same way as
// one onto a locked piece.
TEST_F(MoveSearchTest, CoversHoldPiecesOnlyInsideAndEverywhereOutside) {
    Board({"A B", "B A"}, {". .", "Z ."});
    const TopSpawner& tops = *TopSpawner::spawn;
    EXPECT_TRUE(tops.CheckLock(0, 0));
    EXPECT_FALSE(tops.CheckLock(1, 0));  // the top row moves
    for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        EXPECT_TRUE(tops.CheckLock(r, c)) << r << "," << c;
    }
}

// The cover walks of the idle check and the stalemate test follow every write of the grid: a
// cover taken, one moved in (as a belt does) and the layer built again.
TEST_F(MoveSearchTest, CoverWalksSeeEveryChangeOfTheCoverGrid) {
    Board({"A B", "B A"}, {". .", "Z ."});
    TopSpawner& tops = *TopSpawner::spawn;
    // Reads the position stored in each cover rather than its slot in the grid, so a cover that
    // moves needs both updated.
    auto cells = [&tops] {
        std::vector<std::pair<int, int>> at;
        for (const auto& top : tops.CoversInScanOrder())
            at.emplace_back(top->row, top->col);
        return at;
    };
    ASSERT_EQ(cells(), (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_FALSE(tops.AnyCoverBusy());
    // This copy of the pointer keeps the cover alive after it is taken from the grid, so that the
    // same object can be put back later.
    const std::shared_ptr<Top> held = tops.TopObjArray.At(0, 0);
    // The flag changes without any write to the grid, so the busy test has to look at the covers
    // themselves and cannot rest on an answer kept from the last grid change.
    held->isJump = true;
    EXPECT_TRUE(tops.AnyCoverBusy()) << "a flag set on a listed cover";
    tops.Take(held);
    EXPECT_TRUE(cells().empty()) << "taken";
    EXPECT_FALSE(tops.AnyCoverBusy());
    // The cover's own position is set before it enters its new slot, so the walk reports (1, 1)
    // and not the old cell.
    held->row = 1;
    held->col = 1;
    tops.TopObjArray.Set(1, 1, held);
    EXPECT_EQ(cells(), (std::vector<std::pair<int, int>>{{1, 1}})) << "moved in";
    // The cover still carries the jump flag from before it was taken.
    EXPECT_TRUE(tops.AnyCoverBusy());
    // Building the layer again starts from the level's layout. The cover is back at (0, 0) without
    // the jump flag, and the one moved to (1, 1) is gone from the walk.
    tops.TopInit();
    EXPECT_EQ(cells(), (std::vector<std::pair<int, int>>{{0, 0}})) << "built again";
    EXPECT_FALSE(tops.AnyCoverBusy());
}

}  // namespace
}  // namespace bonbon::testing
