/*
 * Plays level files from the data directory and checks that each played board comes to rest with
 * no matchable line of three left over. PlayShippedLevel runs the moves and is given a callback
 * that asks LineAtRest, which reads the live grid through CandySpawner::spawn, so a level must be
 * loaded when it runs.
 */
#include "ShippedPlay.h"
#include "board/BoardQueries.h"
#include "board/CandyObj.h"

namespace bonbon::testing {
namespace {

// A straight line of three equal plain colours among resting pieces that may line up (not
// under a crate or a flea).
bool LineAtRest() {
    const auto& grid = CandySpawner::spawn->CandyObjArray;
    auto colour = [&](int r, int c) {
        const CandyObj* piece = grid.At(r, c).Get();
        if (piece == nullptr || piece->candy.State != CandyState::NONE) return -1;
        if (HasMatchBlockingCover(r, c)) return -1;
        const int type = piece->candy.CandyType;
        // Only types 1 to 6 count as colours; -1 also marks empty, moving and covered cells.
        return type >= 1 && type <= 6 ? type : -1;
    };
    for (int r = 0; r < grid.Height(); ++r) {
        for (int c = 0; c < grid.Width(); ++c) {
            const int k = colour(r, c);
            if (k < 0) continue;
            // Near the edges this asks for up to two cells outside the grid, so grid.At has to
            // answer those with an empty handle.
            if (colour(r, c + 1) == k && colour(r, c + 2) == k) return true;
            if (colour(r + 1, c) == k && colour(r + 2, c) == k) return true;
        }
    }
    return false;
}

TEST(SoakTest, EveryShippedLevelComesBackToRestAfterEveryMove) {
    int total = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(BONBON_DATA_DIR) + "/Data/level")) {
        // Directory order is unspecified, so which levels fit under the limit of 400 accepted
        // moves can differ between machines.
        if (entry.path().extension() != ".json" || total >= 400) continue;
        const std::string level = entry.path().filename().string();
        int lines = 0;
        const PlayedLevel played =
            PlayShippedLevel(level, 3, 40, [&] { lines += LineAtRest() ? 1 : 0; });
        EXPECT_TRUE(played.rested) << level;
        EXPECT_EQ(lines, 0) << level;
        total += played.accepted;
    }
    // Without a minimum, an empty directory or refused moves would let the test pass having
    // checked nothing.
    EXPECT_GE(total, 100);
}

}  // namespace
}  // namespace bonbon::testing
