#include "FlowFixture.h"
#include "engine/Log.h"

namespace bonbon::testing {
namespace {

// A swap of (0,1) with (1,1) lines up three "A" on the bottom row; (1,0) with (1,1) makes none.
const std::vector<std::string> kOneMove = {
    "C D C",
    "D A B",
    "A B A",
};

TEST_F(FlowTest, DragThresholdIsFortyLogicalPixelsAndTiesAreVertical) {
    struct Case {
        float dx, dy;
        bool accepted;
    };
    // (1,1) "A" dragged down onto (0,1) makes the line; screen y grows downwards.
    for (const Case& c :
         {Case{0, 40, false}, Case{0, 41, true}, Case{41, 41, true}, Case{40, 0, false}}) {
        SetUp();
        Play(kOneMove);
        Drag(1, 1, c.dx, c.dy);
        EXPECT_EQ(Logic().iMoveCount == 1, c.accepted) << c.dx << "," << c.dy;
        Lift();
        TearDown();
    }
}

TEST_F(FlowTest, AcceptedSwapFollowsTheCycleTimings) {
    Play(kOneMove);
    CandyObj* mover = At(1, 1);
    Drag(1, 1, 0, 60);  // accepted in this step
    ASSERT_EQ(Logic().iMoveCount, 1);
    EXPECT_EQ(LevelManager::Get().iNowMove, 19);
    EXPECT_EQ(At(0, 1), mover);  // the arrays swap at once
    EXPECT_TRUE(Matcher().isChange);
    runtime_->RunSteps(8);
    EXPECT_EQ(mover->candy.State, CandyState::MOVE);
    runtime_->RunSteps(1);  // 0.148 s: arrived
    EXPECT_EQ(mover->candy.State, CandyState::NONE);
    runtime_->RunSteps(1);
    EXPECT_TRUE(Matcher().isChange);
    runtime_->RunSteps(1);  // 0.17 s: the swap pass
    EXPECT_FALSE(Matcher().isChange);
    EXPECT_TRUE(Matcher().isJelly);
    EXPECT_EQ(mover->candy.State, CandyState::REMOVING);
    Lift();
    ASSERT_TRUE(ToRest());
    EXPECT_FALSE(Drops().nowUserTransfer);
}

TEST_F(FlowTest, RefusedSwapsCountNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> rows, covers;
        int row, col;
        float dx, dy;
        int movesLeft;
    };
    const std::vector<std::string> noCovers;
    const std::vector<Case> cases = {
        {"no line", kOneMove, noCovers, 1, 0, 60, 0, 20},
        {"off the edge", kOneMove, noCovers, 0, 0, -60, 0, 20},
        {"piece that may not move", {"C D C", "D ROCK B", "A B A"}, noCovers, 1, 1, 0, 60, 20},
        {"wall under the piece", kOneMove, {". . .", ". SZ#0#0100 .", ". . ."}, 1, 1, 0, 60, 20},
        {"wall over the target", kOneMove, {". . .", ". . .", ". SZ#0#1000 ."}, 1, 1, 0, 60, 20},
        {"no moves left", kOneMove, noCovers, 1, 1, 0, 60, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Play(c.rows, c.covers);
        LevelManager::Get().iNowMove = c.movesLeft;
        const std::vector<std::string> before = Rows();
        Drag(c.row, c.col, c.dx, c.dy);
        runtime_->RunSteps(30);  // any refusal movement is over
        EXPECT_EQ(Logic().iMoveCount, 0) << c.what;
        EXPECT_EQ(LevelManager::Get().iNowMove, c.movesLeft) << c.what;
        EXPECT_EQ(Rows(), before) << c.what;
        Lift();
        TearDown();
    }
}

TEST_F(FlowTest, NoLineSwapGoesThereAndBackAndSpendsThePress) {
    Play(kOneMove);
    CandyObj* piece = At(1, 0);
    Drag(1, 0, 60, 0);
    EXPECT_EQ(Sounds("switch_sound_2"), 1);
    EXPECT_EQ(piece->candy.State, CandyState::MOVE);
    runtime_->RunSteps(15);
    EXPECT_EQ(piece->candy.State, CandyState::MOVE);
    runtime_->RunSteps(1);  // 0.26 s
    EXPECT_EQ(piece->candy.State, CandyState::NONE);
    // The same press cannot try again, even dragged further.
    runtime_->GetInput().Move(ScreenOf(1, 0) + engine::Vec2{0, 60});
    runtime_->RunSteps(3);
    EXPECT_EQ(Logic().iMoveCount, 0);
    EXPECT_EQ(Sounds("switch_sound_2"), 1);
}

TEST_F(FlowTest, HoldingAgainstAWallBumpsAgainEachTimeTheBumpEnds) {
    Play(kOneMove, {". . .", ". SZ#0#0100 .", ". . ."});
    CandyObj* piece = At(1, 1);
    Drag(1, 1, 0, 60);
    EXPECT_EQ(piece->candy.State, CandyState::MOVE);
    int bumps = 1;
    CandyState last = piece->candy.State;
    for (int i = 0; i < 60; ++i) {
        runtime_->Step();
        if (last != CandyState::MOVE && piece->candy.State == CandyState::MOVE) ++bumps;
        last = piece->candy.State;
    }
    EXPECT_EQ(bumps, 2);  // a bump lasts about half a second
    EXPECT_EQ(Logic().iMoveCount, 0);
}

TEST_F(FlowTest, SettleRoutineReleasesTheMatcherWhenAPieceVanished) {
    Play(kOneMove);
    CandyObj* mover = At(1, 1);
    Drag(1, 1, 0, 60);
    ASSERT_TRUE(Matcher().isChange);
    mover->SceneObject::Destroy();  // taken by something else during the wait
    runtime_->RunSteps(11);
    EXPECT_FALSE(Matcher().isChange);
    EXPECT_TRUE(Matcher().isJelly);
}

// The removal log names the challenge counter of a removed piece's key and hands it to the one
// counter (the rows, targets and slots are the challenges' to judge).
TEST_F(FlowTest, ARemovedPieceReportsItsChallengeCounter) {
    const std::map<std::string, int> none;
    for (const auto& [key, counter] :
         std::vector<std::pair<std::string, std::string>>{{"A", "killhong"},
                                                          {"B", "killhuang"},
                                                          {"D", "killlv"},
                                                          {"CHO2", "killqkl"},
                                                          {"C", ""}}) {
        flow.challenges.clear();
        GameLogic::killCandyLog(key);
        if (counter.empty()) {
            EXPECT_EQ(flow.challenges, none) << key;
        } else {
            EXPECT_EQ(flow.challenges, (std::map<std::string, int>{{counter, 1}})) << key;
        }
    }
}

}  // namespace
}  // namespace bonbon::testing
