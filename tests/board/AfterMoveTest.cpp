// What the board does by itself around the after-move step: the one board-at-rest query waits
// for a launcher's shots and a big flea's split; the after-move actions start by resetting the
// cascade sound and tell level play how much jelly there is once it has grown.
#include "LayerFixture.h"
#include "board/GameLogicDriver.h"

namespace bonbon::testing {
namespace {

TEST_F(LayerTest, BoardIsNotAtRestWhileALaunchersShotFlies) {
    Board({"A B C D", "B C FSQ A", "C D A B"});
    ASSERT_TRUE(BoardAtRest());
    CandyObj& launcher = *At(1, 2);
    for (int charge = 0; charge < 3; ++charge)
        launcher.AddCandyFSQ();
    // Ready after 1.52 s; the volley leaves at once and its shots fly for 0.6 s.
    runtime_->RunSeconds(1.7);
    ASSERT_GT(launcher.ShotsInFlight(), 0);
    EXPECT_FALSE(BoardAtRest());
    runtime_->RunSeconds(1.0);
    EXPECT_EQ(launcher.ShotsInFlight(), 0);
    EXPECT_TRUE(BoardAtRest());
    EXPECT_EQ(CountKey(Rows(), "B"), 7) << "each of the four shots turned a piece yellow";
}

TEST_F(LayerTest, BoardIsNotAtRestWhileABigFleaWaitsToSplit) {
    Board({"A B C", "B A D", "C D A"}, {". . .", ". T2 .", ". . ."});
    ASSERT_TRUE(TopObj::CheckRemove(CoverRecord(1, 1)));
    // The split waits 0.2 s before its fleas start landing: the board is not at rest meanwhile.
    EXPECT_FALSE(BoardAtRest());
    runtime_->RunSeconds(0.1);
    EXPECT_FALSE(BoardAtRest());
    runtime_->RunSeconds(2.0);
    EXPECT_TRUE(BoardAtRest());
    EXPECT_EQ(CountKey(TopLayerRows(), "T"), 2);
}

TEST_F(LayerTest, AfterMoveActionsResetTheCascadeSoundFirstAndRecountJellyAsItGrows) {
    Board({"A B C", "D GD E", "B C D"}, {". . X1", ". . .", ". . ."});
    RemoveControlle& matcher = *RemoveControlle::Controlle;
    matcher.isJelly = true;
    hooks.sounds.clear();
    matcher._checkAction();
    ASSERT_FALSE(hooks.sounds.empty());
    EXPECT_EQ(hooks.sounds.front(), "(combo reset)");
    EXPECT_EQ(hooks.jellyCounts, (std::vector<int>{2}));
    matcher.isJelly = false;  // a move that removed jelly: nothing grows, nothing to recount
    matcher._checkAction();
    EXPECT_EQ(hooks.jellyCounts, (std::vector<int>{2}));
}

TEST_F(LayerTest, JellyMachineRecountsTheJellyItMakes) {
    Board({"A B C", "D GDFSQ E", "B C D"});
    RemoveControlle::Controlle->isJelly = true;
    RemoveControlle::Controlle->_checkAction();
    EXPECT_EQ(hooks.jellyCounts, (std::vector<int>{1}));
}

}  // namespace
}  // namespace bonbon::testing
