// The floor count of floor levels: cells still to tile, never pushed below 0 by a tile under a
// launcher, and the win once it reaches 0.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "play/FloorCount.h"
#include "play/PlayFixture.h"

namespace bonbon::testing {
namespace {

constexpr int kFloorLevel = 4;

class FloorCountTest : public PlayTest {};

TEST_F(FloorCountTest, CountsCellsWithoutTileAndWithoutLauncher) {
    // A hole, a launcher and two tiles: 9 cells - 1 hole - 1 launcher - 2 tiled = 5.
    Start(PlayLevel({"@ @ #", "@ FSQ @", "@ @ @"}, Json::array({Json{{"PDB", 8}}}), kFloorLevel, 20,
                    {{0, 0}, {2, 2}}));
    EXPECT_TRUE(LevelManager::Get().bDIBAN);
    EXPECT_EQ(CountFloorStillOpen(), 5);
    level_->RemoveTarget({}, 0, 0, "A", nullptr);
    EXPECT_EQ(level_->AllTargetBubbles[0].value, 5);
    EXPECT_EQ(level_->flyCount, 0) << "floor levels fly no icons";
    EXPECT_FALSE(PassLevel::isWinFlag());
}

TEST_F(FloorCountTest, TileUnderLauncherCannotLockTheLevel) {
    // Every cell tiled, the launcher's too: the count is 0, not -1, and the level is won.
    std::vector<std::pair<int, int>> everyCell;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            everyCell.emplace_back(r, c);
    }
    Start(PlayLevel({"@ @ @ @", "@ FSQ @ @", "@ @ @ @"}, Json::array({Json{{"PDB", 11}}}),
                    kFloorLevel, 20, everyCell));
    engine::LogCapture log;
    EXPECT_EQ(CountFloorStillOpen(), 0);
    level_->RemoveTarget({}, 1, 0, "B", nullptr);
    EXPECT_EQ(level_->AllTargetBubbles[0].value, 0);
    EXPECT_TRUE(PassLevel::isWinFlag());
    EXPECT_EQ(log.Count("Win~~~"), 1);
    EXPECT_EQ(level_->ResultText(), "won");
}

}  // namespace
}  // namespace bonbon::testing
