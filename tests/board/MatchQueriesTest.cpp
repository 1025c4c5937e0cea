// The matcher's board queries, the idle check and the cake top-up.
#include "MatchFixture.h"
#include "board/BoardQueries.h"
#include "board/GameLogic.h"

namespace bonbon::testing {
namespace {

TEST_F(MatchTest, QueriesAreFalseOutsideTheBoard) {
    Board({"A B", "C D"}, {"T .", ". ."});
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        EXPECT_FALSE(RemoveControlle::CheckCandyNull(x, y, false)) << x << "," << y;
        EXPECT_FALSE(RemoveControlle::CheckTopNull(x, y, false)) << x << "," << y;
        EXPECT_FALSE(RemoveControlle::CheckCanJelly(x, y)) << x << "," << y;
    }
    EXPECT_TRUE(RemoveControlle::CheckTopNull(1, 0, true));
    EXPECT_FALSE(RemoveControlle::CheckCanJelly(1, 0));  // covered
    EXPECT_TRUE(RemoveControlle::CheckCanJelly(0, 0));
    // A piece whose neighbours lie outside shows no line score.
    EXPECT_FALSE(RemoveControlle::CheckScoreCandyGround(At(0, 0), true));
    EXPECT_FALSE(RemoveControlle::CheckScoreCandyGround(At(0, 0), false));
}

TEST_F(MatchTest, EmptyCellsNeverCompareEqualAndCoveredCellsDo) {
    Board({"A . .", "B G C"}, {"T . .", ". . T"});
    CandyCounter::CandyCoungIndex = 99;  // a value a later draw must not fall back to
    EXPECT_FALSE(RemoveControlle::CheckThreeRemove());
    EXPECT_GE(CandyCounter::CandyCoungIndex, CandyCounter::kFirstFresh);  // started again
    const int a = RemoveControlle::GetCandyType(1, 1);
    const int b = RemoveControlle::GetCandyType(1, 2);
    EXPECT_NE(a, b);
    EXPECT_NE(a, 100);  // never the colour bomb's colour
    EXPECT_GE(a, CandyCounter::kFirstFresh);
    EXPECT_EQ(RemoveControlle::GetCandyType(1, 0), kBlockedColour);
    EXPECT_EQ(RemoveControlle::GetCandyType(0, 2), kBlockedColour);
    EXPECT_EQ(RemoveControlle::GetCandyType(0, 1), 100);
}

TEST_F(MatchTest, ThreeRemoveSeesRowsColumnsAndTheSmallL) {
    struct Case {
        std::vector<std::string> rows;
        bool three;
    };
    const Case cases[] = {{{"B C D", "A A A"}, true},
                          {{"A C", "A D", "A E"}, true},
                          {{"A C", "A A"}, true},
                          {{"A C A", "C A C"}, false}};
    for (const Case& c : cases) {
        Board(c.rows);
        EXPECT_EQ(RemoveControlle::CheckThreeRemove(), c.three) << c.rows[0];
    }
}

TEST_F(MatchTest, IdleCheckGivesInputBackAndClearsThePassFlags) {
    Board({"B C D E", "A A A B"});
    GameLogic& logic = *GameLogic::action;
    logic.isTouch = false;
    At(1, 3)->candy.State = CandyState::MOVE;
    At(1, 0)->candy.isProtect = true;  // a new special of the last pass
    Matcher().isChange = true;         // a swap is on its way: no board pass
    Matcher()._CheckRemove();
    EXPECT_TRUE(Matcher().lastIdleBusy);
    EXPECT_TRUE(logic.isTouch);  // busy pieces hold input back through the frame loop instead
    EXPECT_FALSE(At(1, 0)->candy.isProtect);
    EXPECT_EQ(At(0, 1)->candy.State, CandyState::NONE);
    Matcher().isChange = false;
    Matcher()._CheckRemove();
    EXPECT_EQ(At(0, 1)->candy.State, CandyState::REMOVING);
}

TEST_F(MatchTest, CakeIsOwedOnlyWhenNoneIsOnTheBoardAndOneIsStillToCollect) {
    struct Owed : RecordingHooks {
        int RemainingTarget(const std::string& key) override { return key == "DG" ? left : 0; }
        int left = 0;
    } owed;
    BoardHooks::Install(&owed);
    Board({"B C", "A D"});
    owed.left = 1;
    Matcher().checkAddDangao();
    EXPECT_EQ(CandySpawner::spawn->addDangao, 0);  // decided after 0.1 s
    Run(0.1);
    EXPECT_EQ(CandySpawner::spawn->addDangao, 1);

    Board({"DG C", "A DG"});
    CandySpawner::spawn->addDangao = 1;
    Matcher().checkAddDangao();
    Run(0.1);
    EXPECT_EQ(CandySpawner::spawn->addDangao, 0);
    BoardHooks::Install(&hooks);
}

}  // namespace
}  // namespace bonbon::testing
