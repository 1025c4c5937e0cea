// Pictures of the score as the player sees it, drawn with the offscreen video driver into
// <build>/shots/*.png for a person to look at: the pop-ups of a move over the board with the
// star bar above it, the praise words over that board, the win banner, and the won-level bonus
// turning the remaining moves into specials. The checks only make sure what was meant to be drawn
// was there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../play/PlayFixture.h"
#include "SevenBySevenShots.h"
#include "board/GameLogicDriver.h"
#include "board/MoveSearch.h"
#include "play/GameHud.h"
#include "play/PraiseBanner.h"

namespace bonbon::testing {
namespace {

bool HasNodeNamed(const engine::Runtime& runtime, const std::string& name) {
    for (const engine::Node* node : runtime.Nodes().DrawList(engine::Space::World)) {
        if (node->Parent() != nullptr && node->Parent()->name == name) return true;
    }
    return false;
}

TEST(ScoreScreenshot, PopupsOverTheBoardAndTheWonLevelBonus) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    struct Shots : PlayTest {
        using PlayTest::Start;
        void TestBody() override {}
    } play;
    Json level = PlayLevel({"@ @ @ @ @ @ @", "@ @ @ @ @ @ @", "@ @ @ @ @ @ @", "@ @ @ @ @ @ @",
                            "@ @ @ @ @ @ @", "@ @ @ @ @ @ @", "@ @ @ @ @ @ @"},
                           Json::array({Json{{"A", 4}}}), 1, /*moves=*/12);
    level["levelMasteryScore1"] = 2000;
    level["levelMasteryScore2"] = 40000;
    level["levelMasteryScore3"] = 90000;
    play.Start(level, 3);
    engine::Runtime& runtime = engine::Runtime::Current();
    runtime.Spawn<GameHud>("Moves");
    SevenBySevenShots pictures(runtime);
    ASSERT_TRUE(pictures.Opened());
    auto shot = [&](const char* name) { return pictures.Shot(name); };
    GameLogicDriver driver(runtime, [] { return PassLevel::action->IsSettled(); });
    ASSERT_TRUE(driver.RunToRest());
    // Moves until a pop-up is on screen, then the picture.
    bool popup = false;
    for (int move = 0; move < 4 && !popup; ++move) {
        const auto found = CheckStalemate();
        ASSERT_TRUE(found);
        for (const auto& [cell, dir] : *found) {
            if (dir != OrientationType::NONE) driver.PlaySwap(cell.row, cell.col, dir);
        }
        for (int i = 0; i < 60 && !popup; ++i) {
            runtime.Step();
            popup = HasNodeNamed(runtime, "ScoreBubble");
        }
    }
    ASSERT_TRUE(popup);
    runtime.RunSeconds(0.2);
    EXPECT_TRUE(shot("score_popups"));
    // The praise of a good cascade over the same board: a calm word and a big one, mid-entry.
    auto& praise = runtime.Spawn<PraiseBanner>();
    for (const char* word : {"great", "wonderful"}) {
        praise.ShowEffectText(word);
        runtime.RunSeconds(0.35);
        EXPECT_EQ(praise.ShowingPicture(), std::string("Pictures/praise/") + word);
        EXPECT_TRUE(shot((std::string("praise_") + word).c_str()));
    }
    // On to the win, then the bonus halfway through its conversions.
    for (int move = 0; move < 10 && !PassLevel::isWinFlag(); ++move) {
        ASSERT_TRUE(driver.RunToRest() || PassLevel::isWinFlag());
        const auto found = CheckStalemate();
        if (!found) break;
        for (const auto& [cell, dir] : *found) {
            if (dir != OrientationType::NONE) driver.PlaySwap(cell.row, cell.col, dir);
        }
        for (int i = 0; i < 120 && !PassLevel::isWinFlag(); ++i)
            runtime.Step();
    }
    ASSERT_TRUE(PassLevel::isWinFlag());
    runtime.RunSeconds(0.6);
    EXPECT_TRUE(shot("score_win_banner"));
    while (!LevelManager::Get().isPlayTipWinUI)
        runtime.Step();
    runtime.RunSeconds(1.3);
    EXPECT_TRUE(shot("score_bonus"));
    ASSERT_TRUE(driver.RunToRest());
    EXPECT_TRUE(PassLevel::action->isWinSequenceOver);
    EXPECT_TRUE(shot("score_won"));
}

}  // namespace
}  // namespace bonbon::testing
