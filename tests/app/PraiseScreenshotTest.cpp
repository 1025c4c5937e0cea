// Pictures of the praise banner over a board in play, drawn with the offscreen video driver into
// <build>/shots/*.png for a person to look at: a calm word with its stars and a big word with
// its fountain, each caught mid-entry. The checks only make sure the word was showing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../play/PlayFixture.h"
#include "SevenBySevenShots.h"
#include "play/GameHud.h"
#include "play/PraiseBanner.h"

namespace bonbon::testing {
namespace {

TEST(PraiseScreenshot, WordsOverTheBoard) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    struct Shots : PlayTest {
        using PlayTest::Start;
        void TestBody() override {}
    } play;
    Json level = PlayLevel({"@ @ @ @ @ @ @", "@ @ @ @ @ @ @", "@ @ @ @ @ @ @", "@ @ @ @ @ @ @",
                            "@ @ @ @ @ @ @", "@ @ @ @ @ @ @", "@ @ @ @ @ @ @"},
                           Json::array({Json{{"A", 4}}}), 1, /*moves=*/12);
    play.Start(level, 3);
    engine::Runtime& runtime = engine::Runtime::Current();
    runtime.Spawn<GameHud>("Moves");
    auto& banner = runtime.Spawn<PraiseBanner>();
    SevenBySevenShots pictures(runtime);
    ASSERT_TRUE(pictures.Opened());
    runtime.RunSeconds(1.0);
    for (const char* word : {"great", "wonderful"}) {
        banner.ShowEffectText(word);
        runtime.RunSeconds(0.35);
        EXPECT_EQ(banner.ShowingPicture(), std::string("Pictures/praise/") + word);
        EXPECT_TRUE(pictures.Shot((std::string("praise_") + word).c_str()));
    }
}

}  // namespace
}  // namespace bonbon::testing
