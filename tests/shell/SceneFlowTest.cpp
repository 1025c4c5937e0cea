#include <gtest/gtest.h>

#include <set>

#include "ShellFixture.h"
#include "shell/BeginLoad.h"
#include "shell/LoadingProgress.h"
#include "shell/LoadingScene.h"
#include "shell/LoadingSceneUI.h"
#include "shell/MainScene.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"

namespace bonbon::testing {
namespace {

// A scene that only says it was built.
struct Marker : engine::SceneObject {};

class SceneFlowTest : public ShellTest {
  protected:
    void SetUp() override {
        StartShell();
        auto& scenes = SceneManager::Instance();
        scenes.InitSceneInfo();
        scenes.SetBuilder("LoadingScene", [](engine::Runtime& rt) { rt.Spawn<LoadingScene>(); });
        scenes.SetBuilder("MainScene", [](engine::Runtime& rt) { rt.Spawn<MainScene>(); });
        for (const char* name : {"LevelScene", "GameScene"}) {
            scenes.SetBuilder(name, [](engine::Runtime& rt) { rt.Spawn<Marker>(); });
        }
    }
    const std::string& Current() { return SceneManager::Instance().CurrentSceneName(); }
};

TEST_F(SceneFlowTest, ChangeSceneGoesThroughTheTransitionScene) {
    auto& overlay = runtime->Spawn<LoadingSceneUI>();
    ui().OpenPanel(UIPanelType::Play, {UIPanelType::Sign});
    SceneManager::Instance().ChangeScene(EnumSceneType::GameScene);
    EXPECT_EQ(Current(), "LoadingScene");
    EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::GameScene);
    EXPECT_TRUE(overlay.Showing());
    Steps(5);
    EXPECT_EQ(Current(), "LoadingScene");
    Steps(1);  // 0.1 s
    EXPECT_EQ(Current(), "GameScene");
    EXPECT_EQ(ui().GetUICount(), 0);  // the transition emptied stack and queue
    EXPECT_TRUE(ui().GetListUIType().empty());
    // Outside the map the arrival hides the overlay, once its tip has shown long enough to read.
    Seconds(kLoadingReadSeconds - 0.1 - 1.0 / 60);
    EXPECT_TRUE(overlay.Showing());
    Steps(1);
    EXPECT_FALSE(overlay.Showing());

    SceneManager::Instance().ChangeScene(EnumSceneType::LevelScene);
    Seconds(0.1);
    EXPECT_EQ(Current(), "LevelScene");
    EXPECT_TRUE(overlay.Showing());  // the map hides it itself once built
}

TEST_F(SceneFlowTest, AnUnregisteredSceneLogsAndGoesToTheMap) {
    engine::LogCapture log;
    EXPECT_EQ(SceneManager::Instance().GetSceneName(EnumSceneType::StartGame), "");
    EXPECT_EQ(log.Count("This Scene is not register! ID: StartGame"), 1);
    SceneManager::Instance().ChangeScene(EnumSceneType::StartGame);
    Seconds(0.1);
    EXPECT_EQ(Current(), "LevelScene");
    EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::LevelScene);
}

// The level editor has no builder yet: asking for it must not leave the player on an empty
// scene, but on the map like any scene the game does not have.
TEST_F(SceneFlowTest, OnlyScenesThatCanBeBuiltAreReachable) {
    // As after the exit question's press: the start scene waits for its button, not leading on.
    Shell().flags.bClick = false;
    struct Case {
        EnumSceneType asked;
        const char* arrives;
    };
    for (const Case& c :
         {Case{EnumSceneType::MainScene, "MainScene"},
          Case{EnumSceneType::LevelEditor, "LevelScene"},
          Case{EnumSceneType::StartGame, "LevelScene"}, Case{EnumSceneType::GameScene, "GameScene"},
          Case{EnumSceneType::LevelScene, "LevelScene"}}) {
        engine::LogCapture log;
        SceneManager::Instance().ChangeScene(c.asked);
        Seconds(0.1);
        EXPECT_EQ(Current(), c.arrives) << SceneTypeName(c.asked);
        EXPECT_EQ(log.Count("has no builder"), 0) << SceneTypeName(c.asked);
    }
}

TEST_F(SceneFlowTest, LoadingTipsNeverRepeatAndFewPicturesWrapAround) {
    auto& overlay = runtime->Spawn<LoadingSceneUI>(
        std::vector<std::string>{"Pictures/ui/loading1", "Pictures/ui/loading2"});
    std::set<int> seen;
    int last = overlay.LastIndex();
    for (int i = 0; i < 200; ++i) {
        overlay.RandImg();
        const int index = overlay.LastIndex();
        ASSERT_NE(index, last);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 5);
        EXPECT_EQ(Shell().flags.LoadingSceneImageIndex, index);
        EXPECT_EQ(overlay.Picture(),
                  index % 2 == 0 ? "Pictures/ui/loading1" : "Pictures/ui/loading2");
        seen.insert(index);
        last = index;
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(LoadingPictureFor(4, 3), 1);
    EXPECT_EQ(LoadingPictureFor(2, 0), -1);
}

TEST(LoadingProgress, CountsOneStepPerFrameEvenWhenTheLoadIsInstant) {
    LoadingProgress progress;
    int frames = 0;
    while (!progress.Done()) {
        ASSERT_TRUE(progress.Step(0.95f));
        ++frames;
        ASSERT_EQ(progress.Shown(), frames);
    }
    EXPECT_EQ(frames, 100);

    LoadingProgress slow;
    for (int i = 0; i < 80; ++i)
        slow.Step(0.3f);
    EXPECT_EQ(slow.Shown(), 30);  // holds at the load's progress until it reaches 0.9
    EXPECT_FALSE(slow.Step(0.3f));
}

class BootTest : public ShellTest {
  protected:
    void SetUp() override {
        StartShell();
        auto& scenes = SceneManager::Instance();
        scenes.SetBuilder("MainScene", [](engine::Runtime& rt) { rt.Spawn<MainScene>(); });
        for (const char* name : {"LevelScene", "GameScene"}) {
            scenes.SetBuilder(name, [](engine::Runtime& rt) { rt.Spawn<Marker>(); });
        }
    }
    // Boots with steps that record their names, and a start-up routine that saw `firstLogin`.
    std::vector<std::string> BootWith(int firstLogin) {
        std::vector<std::string> ran;
        std::vector<BootStep> steps;
        for (const char* name : {"tables", "profile", "language", "audio", "services"}) {
            steps.push_back({name, [&ran, name] { ran.push_back(name); }});
        }
        profile::InitGame::Create().iDB_FirstLogin = firstLogin;
        auto& boot = runtime->Spawn<BeginLoad>(std::move(steps));
        Steps(6);  // 0.1 s before the loading routine starts
        EXPECT_TRUE(ran.empty());
        EXPECT_EQ(boot.Shown(), 0);
        Steps(5);
        EXPECT_EQ(ran.size(), 5u);  // one step per frame
        while (SceneManager::Instance().CurrentSceneName().empty()) {
            Steps(1);
            if (runtime->StepIndex() > 400) break;
        }
        // The bar counted to 100 one step per frame after the 0.1 s wait; then the start scene,
        // which starts by itself at the end of that same step: no button was pressed, so nothing
        // waits, and no frame shows it in between.
        EXPECT_EQ(runtime->StepIndex(), 6 + 100);
        EXPECT_NE(SceneManager::Instance().CurrentSceneName(), "MainScene");
        EXPECT_TRUE(Shell().flags.bClick);
        return ran;
    }
};

TEST_F(BootTest, RunsItsStepsInOrderAndSendsANewPlayerToPlay) {
    auto ran = BootWith(0);
    EXPECT_EQ(ran,
              (std::vector<std::string>{"tables", "profile", "language", "audio", "services"}));
    EXPECT_EQ(SceneManager::Instance().CurrentSceneName(), "GameScene");
    auto& flags = Shell().flags;
    EXPECT_EQ(flags.ChangeSceneType, EnumSceneType::GameScene);
    EXPECT_EQ(flags.launchType, 1);
    EXPECT_EQ(profile::InitGame::Action->iDB_FirstLogin, 1);
}

TEST_F(BootTest, SendsAReturningPlayerToTheMap) {
    BootWith(1);
    EXPECT_EQ(SceneManager::Instance().CurrentSceneName(), "LevelScene");
    EXPECT_EQ(Shell().flags.launchType, 2);
}

TEST_F(BootTest, LabelCyclesEveryHalfSecond) {
    // Enough steps to keep the boot busy for the whole cycle.
    auto& boot = runtime->Spawn<BeginLoad>(std::vector<BootStep>(300, {"wait", [] {}}));
    std::vector<std::string> labels{boot.LabelText()};
    for (int i = 0; i < 4; ++i) {
        Seconds(0.5);
        labels.push_back(boot.LabelText());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...",
                                                "Loading"}));
}

TEST(BootSteps, AreInTheStartUpOrder) {
    std::vector<std::string> names;
    for (const auto& step : MakeBootSteps({}))
        names.push_back(step.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"tables", "profile", "language", "audio", "services"}));
}

}  // namespace
}  // namespace bonbon::testing
