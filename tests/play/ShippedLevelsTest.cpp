// Levels 11 to 34 load, deal, and play: swaps found by the move search are accepted, the board
// comes back to rest after each, and the objectives (or the floor count) go down.
#include <gtest/gtest.h>

#include <numeric>

#include "board/GameLogicDriver.h"
#include "board/MoveSearch.h"
#include "engine/Resources.h"
#include "play/PlayFixture.h"

namespace bonbon::testing {
namespace {

// An upper limit per level: the loop also ends as soon as the result is no longer "playing".
constexpr int kMoves = 8;

// Sums what is left over all objectives, so progress on any one of them lowers the total.
int Remaining(const PassLevel& level) {
    int sum = 0;
    for (const auto& objective : level.Objectives())
        sum += objective.remaining;
    return sum;
}

class ShippedLevelsTest : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevelsTest, LoadsDealsAndPlays) {
    const std::string name = "Data/level/lv" + std::to_string(GetParam()) + "_1";
    const auto text = engine::Resources(BONBON_DATA_DIR).LoadText(name);
    ASSERT_TRUE(text) << name;
    StartText(*text);
    ASSERT_FALSE(level_->AllTargetBubbles.empty()) << name << " has no objective";

    GameLogicDriver driver(*runtime_, [this] { return level_->IsSettled(); });
    ASSERT_TRUE(driver.RunToRest()) << name;
    // Read only once the dealt board is at rest, so the final comparison measures the swaps alone.
    const int before = Remaining(*level_);
    const int budget = LevelManager::Get().iNowMove;
    int made = 0;
    for (int i = 0; i < kMoves && level_->ResultText() == "playing"; ++i) {
        // A board at rest with the level still in play must offer a move; finding none fails the
        // test.
        const auto move = CheckStalemate();
        ASSERT_TRUE(move) << name << ": no move after " << made << " moves";
        for (const auto& [cell, direction] : *move) {
            // Entries with direction NONE name a cell but no swap, so they are passed over.
            if (direction == OrientationType::NONE) continue;
            EXPECT_TRUE(driver.PlaySwap(cell.row, cell.col, direction))
                << name << ": swap at " << cell.row << "," << cell.col << " refused";
        }
        ASSERT_TRUE(driver.RunToRest()) << name << ": no rest after move " << i + 1;
        ++made;
    }
    EXPECT_EQ(LevelManager::Get().iNowMove, budget - made);
    // The class-wide count must cover this level's moves only, with nothing carried over from an
    // earlier case.
    EXPECT_EQ(PassLevel::iMoveCount, made);
    EXPECT_LT(Remaining(*level_), before) << name << ": nothing was credited";
}

// Range leaves out its end, so 35 makes level 34 the last of 24 cases.
INSTANTIATE_TEST_SUITE_P(Levels11To34, ShippedLevelsTest, ::testing::Range(11, 35));

}  // namespace
}  // namespace bonbon::testing
