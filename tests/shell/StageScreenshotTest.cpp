// Pictures of the stage around an attempt, for a person to look at (<build>/shots/stage_*.png):
// the start of a level with the curtain closed, opening and gone, and the win screen with the
// girl dancing, two moments of her dance, in the phone window and at the full 720 x 1280 layout.
#include <gtest/gtest.h>

#include <string>

#include "ScreenshotFixture.h"
#include "board/LevelManager.h"
#include "engine/sdl/SdlWindow.h"
#include "play/PassLevel.h"
#include "shell/ReadyGoPanel.h"
#include "shell/SceneManager.h"
#include "shell/ShellLayouts.h"
#include "shell/WinPanel.h"

namespace bonbon::testing {
namespace {

class StageScreenshotTest : public ScreenshotTest {
  protected:
    void SetUp() override {
        ScreenshotTest::SetUp();
        engine::WindowOptions layoutSize;
        layoutSize.width = 720;
        layoutSize.height = 1280;
        ASSERT_TRUE(large.Open(layoutSize, pictures));
        StartShell(BONBON_DATA_DIR);
        LoadTexts("en");
        auto& dm = DataManager::Get();
        dm.tables.LocalStaticLoadData(*dm.resources);
        RegisterShellLayouts({});
    }
    // `name`.png in the phone window and `name`_720.png at the layout's own size.
    bool Shots(const std::string& name) {
        large.Draw(*runtime);
        const auto file = shots / (name + "_720.png");
        return Shot(name) && large.Screenshot(file) && std::filesystem::file_size(file) > 10000;
    }

    engine::SdlWindow large;
};

TEST_F(StageScreenshotTest, TheCurtainAtTheStartOfALevel) {
    DataManager::Get().board.iSelectNowLv = 12;
    SceneManager::Instance().LoadScene("GameScene");
    EXPECT_TRUE(Shots("stage_curtain_closed"));
    while (ReadyGoPanel::panel != nullptr && !ReadyGoPanel::panel->Exiting())
        Steps(1);
    Seconds(0.3);
    EXPECT_TRUE(Shots("stage_curtain_opening"));
    Seconds(1.5);
    EXPECT_TRUE(Shots("stage_curtain_open"));
}

TEST_F(StageScreenshotTest, TheGirlDancingOnTheWinScreen) {
    DataManager::Get().board.iSelectNowLv = 12;
    SceneManager::Instance().LoadScene("GameScene");
    Seconds(3.0);
    LevelManager::Get().iNowMove = 0;
    PassLevel::action->Win();
    for (int i = 0; i < 600 && WinPanel::panel == nullptr; ++i)
        Steps(1);
    ASSERT_NE(WinPanel::panel, nullptr);
    Seconds(0.3);
    EXPECT_TRUE(Shots("stage_win_sliding"));
    Seconds(0.55);
    EXPECT_TRUE(Shots("stage_win_pop_up"));
    Seconds(2.4);
    EXPECT_TRUE(Shots("stage_win_dance_1"));
    Seconds(0.3);
    EXPECT_TRUE(Shots("stage_win_dance_2"));
}

}  // namespace
}  // namespace bonbon::testing
