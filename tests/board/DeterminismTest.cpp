#include "ShippedPlay.h"

namespace bonbon::testing {
namespace {

TEST(DeterminismTest, SameLevelSeedAndMovesGiveTheSameBoardAndHash) {
    uint64_t combined = 0;
    for (const char* level : {"lv1_1.json", "lv4_1.json", "lv8_1.json"}) {
        const PlayedLevel first = PlayShippedLevel(level, 7, 50);
        const PlayedLevel second = PlayShippedLevel(level, 7, 50);
        ASSERT_TRUE(first.rested) << level;
        EXPECT_GT(first.accepted, 0) << level;
        EXPECT_EQ(first.board, second.board) << level;
        EXPECT_EQ(first.hash, second.hash) << level;
        combined = combined * 31 + first.hash;
    }
    // Changes when any rule of swaps, matching, gravity or refill changes what a move does.
    EXPECT_EQ(combined, 7998050141120955118ull);
}

}  // namespace
}  // namespace bonbon::testing
