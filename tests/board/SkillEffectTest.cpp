// The cells each special takes when it fires, the order and timing of its waves, chain
// reactions, and the edge cases of small boards.
#include <cstdlib>
#include <functional>

#include "MatchFixture.h"
#include "board/GameLogic.h"
#include "board/SkillController.h"

namespace bonbon::testing {
namespace {

struct EffectCase {
    const char* name;
    std::vector<std::string> before;
    int row;  // the special that goes off
    int col;
    double seconds;
    std::vector<std::string> after;
};

class SkillEffects : public MatchTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(SkillEffects, TakeTheirCells) {
    const EffectCase& c = GetParam();
    Board(c.before);
    At(c.row, c.col)->Destroy();
    Run(c.seconds);
    EXPECT_EQ(Rows(), c.after);
}

// A 5 x 5 board with the special in the centre; no two neighbours share a colour.
std::vector<std::string> Centre(const std::string& special) {
    return {"B C D E F", "D E F B C", "F B " + special + " D E", "C D E F B", "E F B C D"};
}

// The special in the centre of that board goes off and the board is looked at a second later.
EffectCase AtCentre(const char* name, const std::string& special, std::vector<std::string> after) {
    return {name, Centre(special), 2, 2, 1.0, std::move(after)};
}

// A square board with no two equal neighbours and `special` at (row, col); with `taken` the same
// board with those cells emptied instead.
std::vector<std::string> Square(int side, int row, int col, const std::string& special,
                                const std::function<bool(int, int)>& taken = {}) {
    const char* colours[] = {"B", "C", "D", "E", "F"};
    std::vector<std::string> rows;
    for (int r = side - 1; r >= 0; --r) {
        std::string line;
        for (int c = 0; c < side; ++c) {
            if (c > 0) line += ' ';
            if (taken && taken(r, c))
                line += '.';
            else
                line += r == row && c == col ? special : colours[(2 * r + c) % 5];
        }
        rows.push_back(line);
    }
    return rows;
}

// A line special on a board wider than its reach: the cells nine away go, the tenth stays.
EffectCase BeyondReach(const char* name, const std::string& special,
                       const std::function<bool(int, int)>& taken) {
    return {name, Square(21, 10, 10, special), 10, 10, 2.0, Square(21, 10, 10, special, taken)};
}

INSTANTIATE_TEST_SUITE_P(
    Reach, SkillEffects,
    ::testing::Values(BeyondReach("RowSweepStopsNineCellsEachWay", "C/H_SKILL",
                                  [](int r, int c) { return r == 10 && c >= 1 && c <= 19; }),
                      BeyondReach("DiagonalsStopNineRowsEachWay", "C/T_SKILL",
                                  [](int r, int c) {
                                      return std::abs(r - 10) == std::abs(c - 10) &&
                                             std::abs(r - 10) <= 9;
                                  }),
                      BeyondReach("ThreeColumnsStopNineCellsEachWay", "C/V3_SKILL",
                                  [](int r, int c) {
                                      return std::abs(c - 10) <= 1 && r >= 1 && r <= 19;
                                  })),
    [](const ::testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Kinds, SkillEffects,
    ::testing::Values(
        AtCentre("RowSweep", "C/H_SKILL",
                 {"B C D E F", "D E F B C", ". . . . .", "C D E F B", "E F B C D"}),
        AtCentre("ColumnSweep", "C/V_SKILL",
                 {"B C . E F", "D E . B C", "F B . D E", "C D . F B", "E F . C D"}),
        AtCentre("CrossRowAndColumn", "C/CROSS_SKILL",
                 {"B C . E F", "D E . B C", ". . . . .", "C D . F B", "E F . C D"}),
        AtCentre("Diagonals", "C/T_SKILL",
                 {". C D E .", "D . F . C", "F B . D E", "C . E . B", ". F B C ."}),
        AtCentre("MeterRowColumnDiagonals", "C/METER_SKILL",
                 {". C . E .", "D . . . C", ". . . . .", "C . . . B", ". F . C ."}),
        AtCentre("AreaBombInnerSquareOnly", "C/L_SKILL",
                 {"B C D E F", "D . . . C", "F . . . E", "C . . . B", "E F B C D"}),
        AtCentre("SmallX", "G/X_5_SKILL",
                 {"B C D E F", "D . F . C", "F B . D E", "C . E . B", "E F B C D"}),
        AtCentre("SmallPlus", "G/C_5_SKILL",
                 {"B C D E F", "D E . B C", "F . . . E", "C D . F B", "E F B C D"}),
        EffectCase{"ThreeRowsFromTheBottomRowSweepRowsZeroToTwo",
                   {"B C D E", "D E F B", "F B C D", "C D E F", "E F C/H3_SKILL B"},
                   0,
                   2,
                   2.0,
                   {"B C D E", "D E F B", ". . . .", ". . . .", ". . . ."}},
        EffectCase{"ThreeColumnsAtTheRightEdge",
                   {"B C D E", "D E F B", "F B C C/V3_SKILL"},
                   0,
                   3,
                   2.0,
                   {"B . . .", "D . . .", "F . . ."}},
        EffectCase{"ThreeRowsOnABoardOneHigh", {"B C/H3_SKILL D E"}, 0, 1, 2.0, {". . . ."}},
        EffectCase{"RowsThenColumnsOnATwoByTwoBoard",
                   {"B C", "D C/CROSS_H3_SKILL"},
                   0,
                   1,
                   3.0,
                   {". .", ". ."}},
        EffectCase{"StoneEndsTheSweepAfterItself",
                   {"A B C A/H_SKILL D E ST F A"},
                   0,
                   3,
                   1.0,
                   {". . . . . . . F A"}},
        EffectCase{
            "ChainReactionColumnFromARowSweep",
            {"B C D E F", "D E F B C", "F B C/H_SKILL D E/V_SKILL", "C D E F B", "E F B C D"},
            2,
            2,
            1.5,
            {"B C D E .", "D E F B .", ". . . . .", "C D E F .", "E F B C ."}}),
    [](const ::testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

TEST_F(MatchTest, RowSweepAdvancesOneCellEachWayPerTwentiethOfASecond) {
    Board({"A B C A/H_SKILL D E F B C"});
    At(0, 3)->Destroy();
    for (int col : {2, 4})
        EXPECT_EQ(At(0, col)->candy.RemoveIndex, 1.0f) << col;
    for (int col : {1, 5})
        EXPECT_EQ(At(0, col)->candy.RemoveIndex, 2.0f) << col;
    EXPECT_EQ(At(0, 8)->candy.RemoveIndex, 5.0f);
    EXPECT_EQ(At(0, 2)->candy.State, CandyState::REMOVING);
    EXPECT_TRUE(At(0, 2)->candy.isSkillRemove);
    EXPECT_EQ(At(0, 2)->removeBySkillKey, "A");  // the sweep's colour
    EXPECT_EQ(hooks.popups, 8 * SkillController::iSkillKillCandy);  // one pop-up of the total
    EXPECT_TRUE(hooks.Played("line_blast"));
}

TEST_F(MatchTest, ProtectedPieceIsPassedOver) {
    Board({"A B C A/H_SKILL D E"});
    At(0, 4)->candy.isProtect = true;
    At(0, 3)->Destroy();
    Run(1.0);
    EXPECT_EQ(Rows(), std::vector<std::string>{". . . . D ."});
}

TEST_F(MatchTest, AreaBombShakesItsOuterRingWhichStays) {
    Board(Centre("C/L_SKILL"));
    At(2, 2)->Destroy();
    EXPECT_EQ(At(0, 0)->candy.State, CandyState::MOVING);
    EXPECT_EQ(At(4, 3)->candy.State, CandyState::MOVING);
    Run(0.5);
    EXPECT_EQ(At(0, 0)->candy.State, CandyState::NONE);
}

TEST_F(MatchTest, TripleLinesHoldGravityWhileTheyGrow) {
    Board({"B C D E", "D E F B", "F B C/H3_SKILL D"});
    GameLogic::action->mGameState = GameState::NONE;
    At(0, 2)->Destroy();
    EXPECT_EQ(GameLogic::action->mGameState, GameState::WAITREMOVE);
    runtime_->RunSteps(35);  // 0.6 s is 36 steps
    EXPECT_EQ(GameLogic::action->mGameState, GameState::WAITREMOVE);
    EXPECT_EQ(At(2, 0)->candy.State, CandyState::NONE);
    runtime_->RunSteps(1);
    EXPECT_EQ(GameLogic::action->mGameState, GameState::NONE);
    EXPECT_EQ(At(2, 0)->candy.State, CandyState::REMOVING);
}

TEST_F(MatchTest, ColourBombTakesEveryPieceOfItsColourWithinNineCells) {
    // 11 columns: the C in column 10 lies 10 columns from the bomb and stays.
    Board({"A B A C D A E B C D C", "G/C_SKILL C B D E F B C D E F"});
    At(0, 0)->Destroy();  // colour 100 takes the first plain colour: C at (0, 1)
    Run(1.6 + 1.2 - 0.1);
    EXPECT_EQ(At(0, 1)->candy.State, CandyState::NONE);  // still waiting for the collection
    EXPECT_TRUE(At(0, 1)->candy.isSelectC);
    Run(1.0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A B A . D A E B . D C", ". . B D E F B . D E F"}));
    EXPECT_EQ(hooks.challenges["usecai"], 1);
}

TEST_F(MatchTest, ColourBombTargetGoneBeforeItsBallArrivesIsSkipped) {
    Board({"B C B", "G/C_SKILL B C"});
    At(0, 0)->Destroy();  // colour B (first plain colour at (0, 1))
    Run(1.6);
    // The ball to (0, 1) is on its way; the piece goes some other way meanwhile.
    CandyObj* target = At(0, 1);
    engine::Handle<CandyObj> handle = target->GetHandle<CandyObj>();
    target->RemoveFromList(0, 1);
    target->DespawnCandy();
    Run(2.0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Rows(), (std::vector<std::string>{". C .", ". . C"}));
}

TEST_F(MatchTest, ColourBombPairClearsTheBoardAndSpecialsHitDoNotFire) {
    Board({"B C D E F", "D E F B C", "F B G/C_C_SKILL D E", "C D/H_SKILL E F B", "E F B C D"});
    At(2, 2)->Destroy();
    Run(3.4 + 0.1);
    EXPECT_EQ(At(1, 2)->candy.RemoveIndex, 3.0f);  // the first ring, 0.15 s after the start
    EXPECT_EQ(At(0, 0)->candy.RemoveIndex, 6.0f);
    EXPECT_EQ(At(1, 1)->candy.skillType, SkillType::NONE);
    Run(1.0);
    EXPECT_EQ(Rows(), std::vector<std::string>(5, ". . . . ."));
    EXPECT_FALSE(hooks.Played("line_blast"));
    EXPECT_EQ(hooks.challenges["usecai"], 2);
}

TEST_F(MatchTest, WheelChargesOncePerMoveAndClearsTheBoardWhenFull) {
    Board({"B C D E F B", "D E F B C D", "F B QP QP D E", "C D QP QP F B", "E F B C D E",
           "B C D E F B"});
    for (auto [r, c] : {std::pair{3, 3}, {2, 2}, {2, 3}})
        At(r, c)->index = "1";  // not the anchor
    const std::pair<int, int> quarters[] = {{3, 2}, {3, 3}, {2, 2}, {2, 3}};
    for (int move = 0; move < 2; ++move) {
        for (auto [r, c] : quarters) {
            At(r, c)->Destroy();
            At(r, c)->Destroy();  // a second hit in the same move charges nothing
        }
        EXPECT_EQ(At(3, 2)->qingpingCharge, move + 1);
        CandySpawner::spawn->ClearisQingpingList();
    }
    EXPECT_TRUE(At(3, 2)->isUseQP);
    EXPECT_TRUE(CandySpawner::spawn->AnyUsingQP());
    Run(0.5 + 1.0 - 0.1);
    EXPECT_EQ(At(0, 0)->candy.State, CandyState::NONE);  // the clear has not started
    Run(1.5);
    EXPECT_EQ(Rows(), std::vector<std::string>(6, ". . . . . ."));
}

}  // namespace
}  // namespace bonbon::testing
