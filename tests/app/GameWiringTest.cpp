// The board's calls out that the run's wiring answers: the end of a move's cascade reaches the
// sound player through the board's hooks; a boss level asks for the boss tune once its attempt
// has set up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../play/PlayFixture.h"
#include "app/GameWiring.h"
#include "board/BoardHooks.h"
#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "shell/MusicController.h"
#include "shell/SoundController.h"

namespace bonbon {
namespace {

TEST(GameWiring, SettledMoveEndsItsCascadeSound) {
    DataManager::Reset(BONBON_DATA_DIR, 3);
    engine::Runtime runtime;
    auto& sound = runtime.Spawn<SoundController>();
    std::vector<std::string> praised;
    SoundController::ShowEffectText = [&](const std::string& word) { praised.push_back(word); };
    WireGame();
    SoundController::iSonudLv = 1;
    for (int pass = 0; pass < 3; ++pass)
        sound.playRemove(true);
    BoardHooks::Current().ResetComboSound();
    EXPECT_EQ(SoundController::iSonudLv, 1) << "the next move's cascade starts at the bottom";
    EXPECT_EQ(sound.bdoubleHit, 0);
    runtime.RunSeconds(0.5);
    EXPECT_EQ(praised, std::vector<std::string>{"great"}) << "the step the move reached";
    SoundController::ShowEffectText = nullptr;
    BoardHooks::Install(nullptr);
}

TEST(GameWiring, BossLevelKeepsItsKindForTheBossTune) {
    struct Attempt : testing::PlayTest {
        using PlayTest::Start;
        void TestBody() override {}
    };
    for (int kind : {1, 2, 3}) {
        testing::Json level =
            testing::PlayLevel({"@ @ @", "@ @ @", "@ @ @"}, testing::Json::array({{{"A", 2}}}), kind);
        if (kind == 3) {
            level["Objective"]["wolfHp"] = 10;
            level["Objective"]["wolfbout"] = 0;
            level["Objective"]["wolfskill"] = testing::Json::object();
            level["Objective"]["wolftarget"] = {{"A", 2}};
        }
        Attempt attempt;
        attempt.Start(level);
        WireGame();
        EXPECT_EQ(MusicController::IsBossLevel(), kind == 3) << kind;
        BoardHooks::Install(nullptr);
    }
}

}  // namespace
}  // namespace bonbon
