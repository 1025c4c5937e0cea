#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "profile/InitGame.h"
#include "shell/MainScene.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"

namespace bonbon::testing {
namespace {

// A scene that only says it was built.
struct Arrived : engine::SceneObject {};

class MainSceneTest : public ShellTest {
  protected:
    void SetUp() override {
        StartShell(BONBON_DATA_DIR);
        LoadTexts("de");
        RegisterShellLayouts({});
        for (const char* name : {"LevelScene", "GameScene"}) {
            SceneManager::Instance().SetBuilder(name,
                                                [](engine::Runtime& rt) { rt.Spawn<Arrived>(); });
        }
    }
    const std::string& Current() { return SceneManager::Instance().CurrentSceneName(); }
    MainScene& Scene() { return *MainScene::action; }
};

// Reached while a press animation still holds the click latch, the start scene cannot start by
// itself: its start button shows, so the player is not left without a way on.
TEST_F(MainSceneTest, AClosedLatchLeavesTheStartButtonToThePlayer) {
    profile::InitGame::Create().iDB_FirstLogin = 1;
    Shell().flags.bClick = false;
    SceneManager::Instance().LoadScene("MainScene");
    Seconds(2.0);
    ASSERT_EQ(Current(), "MainScene");
    EXPECT_TRUE(Scene().StartButton().GetNode().Visible());
    Scene().PlayGame();  // still latched: ignored
    Seconds(0.5);
    EXPECT_EQ(Current(), "MainScene");

    Shell().flags.bClick = true;
    const engine::Vec2 start = Scene().StartButton().GetNode().Transform().position;
    runtime->GetInput().Press(start);
    Steps(1);
    runtime->GetInput().Release(start);
    Steps(1);
    EXPECT_FALSE(Shell().flags.bClick);  // the press closes the latch for its animation
    Steps(10);
    EXPECT_EQ(Current(), "MainScene");
    Seconds(0.1);  // the button delay of 0.2 s is over
    EXPECT_EQ(Current(), "LevelScene");
    EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::LevelScene);
    EXPECT_EQ(Shell().flags.launchType, 2);
}

TEST_F(MainSceneTest, ShowsItsLabelsAndOpensTheSettingsAndTheQuitQuestion) {
    Shell().flags.bClick = false;
    SceneManager::Instance().LoadScene("MainScene");
    Steps(1);
    const auto& language = Shell().language;
    EXPECT_EQ(ShownText(Scene().StartButton().GetNode().Children().back()),
              language.Text("Common_Start"));
    EXPECT_EQ(ShownText(Scene().ConnectButton().GetNode().Children().back()),
              language.Text("Setting_Connect"));

    Scene().SettingButton().OnRelease(Scene().SettingButton().GetNode().Position(), true);
    Seconds(1.0);
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::Setting);
    ui().ClosePanel();
    Seconds(1.0);
    runtime->GetInput().PressKey("Escape");
    Steps(1);
    runtime->GetInput().PressKey("Escape");  // already on top: nothing more
    Steps(1);
    ASSERT_EQ(ui().GetUICount(), 1);
    EXPECT_EQ(TopKind(), UIPanelType::GameQuit);
}

}  // namespace
}  // namespace bonbon::testing
