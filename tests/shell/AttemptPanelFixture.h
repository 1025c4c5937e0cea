// Shared set-up of the panels an attempt opens (the extra-moves offer, the win screen, the lose
// panel, the purchase panels): the shipped data in English, the shell's panels registered, a test
// clock at a fixed morning, the starting balance and a fresh level manager.
#pragma once

#include <memory>

#include "ShellFixture.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Clock.h"
#include "profile/InitGame.h"
#include "shell/ShellLayouts.h"

namespace bonbon::testing {

class AttemptPanelTest : public ShellTest {
  protected:
    void SetUp() override {
        StartShell(BONBON_DATA_DIR);
        RegisterShellLayouts({});
        LoadTexts("en");
        clock = std::make_shared<engine::TestClock>(engine::CivilTime{2024, 5, 3, 9, 0, 0});
        DataManager::Get().profile.clock = clock;
        profile::InitGame::SetBalanceValues();
        LevelManager::Reset();
    }
    // The test clock's Unix time in seconds.
    int Now() const { return static_cast<int>(clock->UtcMillis() / 1000); }

    std::shared_ptr<engine::TestClock> clock;
};

}  // namespace bonbon::testing
