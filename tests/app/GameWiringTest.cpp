// The board's calls out that the run's wiring answers: the end of a move's cascade reaches the
// sound player through the board's hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameWiring.h"
#include "board/BoardHooks.h"
#include "core/DataManager.h"
#include "engine/Runtime.h"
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

}  // namespace
}  // namespace bonbon
