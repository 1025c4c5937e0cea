// Pictures of the shuffle booster's banner over a board and of its dealt board, drawn with the
// offscreen video driver into <build>/shots/*.png for a person to look at; the checks only make
// sure the banner was up while it was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../play/PlayFixture.h"
#include "engine/sdl/SdlWindow.h"
#include "play/CandyShuffleParent.h"

namespace bonbon::testing {
namespace {

namespace fs = std::filesystem;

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
    auto& camera = runtime.GetCamera();
    camera.pixelsPerUnit = 88.0f / kCandySzie;
    camera.center = {kCandySzie * 3, kCandySzie * 3};

    const fs::path shots = fs::path(BONBON_BINARY_DIR) / "shots";
    fs::create_directories(shots);
    engine::Resources pictures{BONBON_DATA_DIR};
    engine::SdlWindow window;
    ASSERT_TRUE(window.Open({}, pictures));
    auto shot = [&](const char* name) {
        window.Draw(runtime);
        return window.Screenshot(shots / (std::string(name) + ".png"));
    };
    ASSERT_TRUE(PassLevel::action->UseShuffleBooster());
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
