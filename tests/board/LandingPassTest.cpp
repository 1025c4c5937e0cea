// The landing pass works over what changed since the last pass and must play every step as the
// whole-board pass did: shipped levels (among them covers, blockers, jelly and launchers) and a
// large random board, on the board alone, against the folds the whole-board pass played.
#include <gtest/gtest.h>

#include "../../bench/BenchLevel.h"
#include "board/LandingPassGames.h"
#include "engine/Resources.h"

namespace bonbon::testing {
namespace {

uint64_t Play(const LandingGame& game) {
    bench::DealtBoard board(game.text, game.seed);
    EXPECT_EQ(board.error, "") << game.name;
    GameLogicDriver driver(board.runtime);
    return PlayLandingGame(game, driver, [] { return LevelManager::Get().iNowMove > 0; });
}

// Seeds where pieces come back to rest without a landing (a swap moved back, a bump against the
// edge) next to a group that then matches, or change key in place (a launcher's hit).
TEST(LandingPassTest, PlaysEveryStepAsTheWholeBoardPassDoes) {
    const engine::Resources data(BONBON_DATA_DIR);
    struct Case {
        const char* level;  // a shipped level, or null for the random board
        uint64_t fold;
    };
    const Case cases[] = {
        {"lv4_1", 4934479706844775006ull},   {"lv9_1", 7122574703648127086ull},
        {"lv18_1", 4671429120917846602ull},  {"lv20_1", 17728584761298377269ull},
        {"lv23_1", 13398873056950574100ull}, {"lv27_1", 971663470021670326ull},
        {"lv31_1", 5996233527686104140ull},  {nullptr, 16300000085682828631ull},
    };
    for (const Case& c : cases) {
        LandingGame game{"five colours 32 x 32", bench::FiveColourBoard(1000, 32).dump(), 202, 15};
        if (c.level != nullptr) {
            const auto text = data.LoadText(std::string("Data/level/") + c.level);
            ASSERT_TRUE(text) << c.level;
            game = {c.level, *text, 102, 40};
        }
        EXPECT_EQ(Play(game), c.fold) << game.name;
    }
}

}  // namespace
}  // namespace bonbon::testing
