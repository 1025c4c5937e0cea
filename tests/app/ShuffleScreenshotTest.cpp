// Pictures of the shuffle booster's banner over a board and of its dealt board, drawn with the
// offscreen video driver into <build>/shots/*.png for a person to look at; the checks only make
// sure the banner was up while it was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../play/PlayFixture.h"
#include "SevenBySevenShots.h"
#include "board/BoosterHand.h"
#include "board/BoosterInventory.h"
#include "board/SkillLevel.h"
#include "play/CandyShuffleParent.h"

namespace bonbon::testing {
namespace {

TEST(ShuffleScreenshot, BannerOpensOverTheBoardAndThePiecesFlyHome) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    struct Shots : PlayTest {
        using PlayTest::Start;
        void TestBody() override {}
    } play;
    Json level = PlayLevel({"@ @ @ @ @ @ @", "@ @ @ @ @ @ @", "@ @ @ @ @ @ @", "@ @ @ @ @ @ @",
                            "@ @ @ @ @ @ @", "@ @ @ @ @ @ @", "@ @ @ @ @ @ @"},
                           Json::array({Json{{"A", 30}}}));
    play.Start(level, 3);
    engine::Runtime& runtime = engine::Runtime::Current();
    SevenBySevenShots pictures(runtime);
    ASSERT_TRUE(pictures.Opened());
    auto shot = [&](const char* name) { return pictures.Shot(name); };
    auto owned = std::make_shared<MemoryBoosterInventory>();
    owned->Add(Put_SkillType::skill_xipai, 1);
    SkillLevel::action->SetInventory(owned);
    ASSERT_TRUE(PlayBooster(runtime, Put_SkillType::skill_xipai, 0, 0));
    runtime.RunSeconds(0.5);  // open
    ASSERT_TRUE(CandyShuffleParent::action->Showing());
    EXPECT_TRUE(shot("shuffle_banner"));
    runtime.RunSeconds(1.0);  // shaking, the pieces gathered below the board
    EXPECT_TRUE(shot("shuffle_banner_shake"));
    runtime.RunSeconds(1.2);  // dealt: the pieces fly to their new cells
    EXPECT_TRUE(shot("shuffle_deal"));
    runtime.RunSeconds(3);
    EXPECT_EQ(PassLevel::action->iShuffleCount, 1);
    EXPECT_TRUE(shot("shuffle_done"));
}

}  // namespace
}  // namespace bonbon::testing
