// The hint: after 5 s of game time without anything happening on the board, the piece to drag
// and its partner blink and show their mark; nothing else does.
#include "ShuffleFixture.h"
#include "core/DataManager.h"

namespace bonbon::testing {
namespace {

// One plain move: the A at (1, 1) dragged down lines up with the A at (0, 0) and (0, 2).
const std::vector<std::string> kOneMove = {"C D E C", "D A E D", "A C A B"};

float AlphaAt(const CandyObj* piece) {
    return piece->GetNode()->Alpha();
}

TEST_F(ShuffleTest, HintBlinksTheMoveAfterFiveSecondsOfStillness) {
    Lay(kOneMove);
    CandyObj* mover = At(1, 1);
    CandyObj* partner = At(0, 1);
    CandyObj* lined = At(0, 0);
    runtime_->RunSeconds(4.9);
    EXPECT_EQ(AlphaAt(mover), 1.0f) << "too early";

    // Something happens at 4.9 s: the 5 s start again.
    level_->ResetNowbCheckTipTime();
    runtime_->RunSeconds(4.9);
    EXPECT_EQ(AlphaAt(mover), 1.0f) << "the reset did not restart the timer";
    runtime_->RunSeconds(0.3);
    EXPECT_LT(AlphaAt(mover), 1.0f);
    EXPECT_LT(AlphaAt(partner), 1.0f);
    EXPECT_EQ(AlphaAt(lined), 1.0f) << "lined-up pieces do not blink";
    EXPECT_EQ(AlphaAt(At(2, 0)), 1.0f);

    // Three blinks of 0.4 s, then the mark for 1.2 s.
    runtime_->RunSeconds(1.2);
    EXPECT_EQ(AlphaAt(mover), 1.0f);
    EXPECT_TRUE(mover->TipsShown());
    EXPECT_TRUE(partner->TipsShown());
    EXPECT_FALSE(lined->TipsShown());
    runtime_->RunSeconds(1.3);
    EXPECT_FALSE(mover->TipsShown());
}

TEST_F(ShuffleTest, HintDueDuringAShuffleComesTwoSecondsLater) {
    Lay(kOneMove);
    level_->isRestChange = true;
    runtime_->RunSeconds(5.2);
    level_->isRestChange = false;
    runtime_->RunSeconds(1.7);
    EXPECT_EQ(AlphaAt(At(1, 1)), 1.0f) << "too early";
    runtime_->RunSeconds(0.4);
    EXPECT_LT(AlphaAt(At(1, 1)), 1.0f);
}

TEST_F(ShuffleTest, HintStaysAwayWhileATutorialStepOrABoosterHoldsTheBoard) {
    for (bool BoardRunState::*holder : {&BoardRunState::bskill_spoon, &BoardRunState::isPanda}) {
        Lay(kOneMove);
        DataManager::Get().board.*holder = true;
        runtime_->RunSeconds(12);
        EXPECT_EQ(AlphaAt(At(1, 1)), 1.0f);
        EXPECT_FALSE(At(1, 1)->TipsShown());
    }
    Lay(kOneMove);
    DataManager::Get().board.bRemindSwitch = false;
    runtime_->RunSeconds(12);
    EXPECT_FALSE(At(1, 1)->TipsShown());
}

}  // namespace
}  // namespace bonbon::testing
