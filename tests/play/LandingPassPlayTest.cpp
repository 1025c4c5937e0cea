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
        {"lv27", 7, 14543706394452897785ull},  {"lv27", 23, 15769021901049153500ull},
        {"lv27", 102, 4164974660216423713ull},
        {"lv29", 7, 16054188597063083367ull},   {"lv31", 7, 13861778070384526514ull},
        {"lv32", 7, 2550363498783355362ull},   {"lv33", 7, 700127976407879788ull},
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
