// The landing pass with level play running (objective credit, cakes owed, walls, the shuffle):
// every step as the whole-board pass played it, on shipped levels with walls, cakes and jelly.
#include "board/LandingPassGames.h"
#include "engine/Resources.h"
#include "play/PlayFixture.h"

namespace bonbon::testing {
namespace {

class LandingPassPlayTest : public PlayTest {};

TEST_F(LandingPassPlayTest, PlaysEveryStepAsTheWholeBoardPassDoes) {
    const engine::Resources data(BONBON_DATA_DIR);
    struct Case {
        const char* level;
        uint64_t seed;
        uint64_t fold;
    };
    const Case cases[] = {
        {"lv27", 7, 16303405479625121744ull},  {"lv27", 23, 16837791454104858783ull},
        {"lv27", 102, 5727433330930239097ull},
        {"lv29", 7, 6253275707193753471ull},   {"lv31", 7, 13861778070384526514ull},
        {"lv32", 7, 16655399205885430657ull},   {"lv33", 7, 11679136567047706750ull},
        {"lv13_1", 7, 10184013007105408419ull},
    };
    for (const Case& c : cases) {
        const auto text = data.LoadText(std::string("Data/level/") + c.level);
        ASSERT_TRUE(text) << c.level;
        StartText(*text, c.seed);
        GameLogicDriver driver(*runtime_, [this] { return level_->IsSettled(); });
        const LandingGame game{c.level, *text, c.seed, 60};
        EXPECT_EQ(PlayLandingGame(game, driver, [this] { return level_->ResultText() == "playing"; }),
                  c.fold)
            << c.level << " seed " << c.seed;
    }
}

}  // namespace
}  // namespace bonbon::testing
