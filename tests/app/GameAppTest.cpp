#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/DataManager.h"
#include "shell/GameQuitPanel.h"
#include "shell/SceneManager.h"
#include "shell/TermsPromptPanel.h"
#include "shell/UI.h"

namespace bonbon {
namespace {

namespace fs = std::filesystem;

TEST(AppOptions, ParsesTheFacesAndRefusesWhatItDoesNotKnow) {
    std::ostringstream err;
    auto shot = ParseAppOptions({"--frames", "30", "--screenshot", "a.png", "--data", "d"}, err);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->frames, 30);
    EXPECT_EQ(shot->screenshot, "a.png");
    EXPECT_EQ(shot->dataDir, "d");
    EXPECT_FALSE(shot->headless);
    auto headless = ParseAppOptions({"--headless", "--frames", "5", "--profile", "p.db"}, err);
    ASSERT_TRUE(headless);
    EXPECT_TRUE(headless->headless);
    EXPECT_EQ(headless->profilePath, "p.db");
    EXPECT_EQ(ParseAppOptions({}, err)->frames, -1);  // the window, until closed
    EXPECT_TRUE(err.str().empty());

    struct Bad {
        std::vector<std::string> args;
        const char* says;
    };
    for (const Bad& bad :
         {Bad{{"--frames", "x"}, "whole number"}, Bad{{"--frames", "-3"}, "whole number"},
          Bad{{"--frames"}, "needs a value"}, Bad{{"--headless"}, "needs --frames"},
          Bad{{"--headless", "--frames", "2", "--screenshot", "a.png"}, "window"},
          Bad{{"--fast"}, "unknown argument '--fast'"}}) {
        std::ostringstream message;
        EXPECT_FALSE(ParseAppOptions(bad.args, message));
        EXPECT_NE(message.str().find(bad.says), std::string::npos) << message.str();
    }
    std::ostringstream out, message;
    EXPECT_EQ(RunMain({"--what"}, out, message), 2);
    std::ostringstream simErr;
    EXPECT_EQ(RunMain({"sim"}, out, simErr), 2);  // `sim` goes to the sim, which needs --level
    EXPECT_NE(simErr.str().find("sim"), std::string::npos);
}

TEST(GameApp, HeadlessBootSendsANewPlayerToPlayAndTheNextStartToTheMap) {
    const fs::path profile = fs::path(BONBON_BINARY_DIR) / "test-app-profile.db";
    fs::remove(profile);
    AppOptions options;
    options.headless = true;
    options.frames = 300;
    options.profilePath = profile.string();
    options.dataDir = BONBON_DATA_DIR;
    {
        GameApp app(options);
        app.Boot();
        app.Step(300);
        EXPECT_EQ(SceneManager::Instance().CurrentSceneName(), "GameScene");
        EXPECT_EQ(DataManager::Get().shell.ChangeSceneType, EnumSceneType::GameScene);
        // The new player is asked to accept the terms over level 1.
        ASSERT_NE(TermsPromptPanel::panel, nullptr);
        TermsPromptPanel::panel->OnS_AcceptButton();
        app.Step(60);
        app.Save();
    }
    EXPECT_TRUE(fs::exists(profile));
    {
        GameApp app(options);
        app.Boot();
        app.Step(300);
        EXPECT_EQ(SceneManager::Instance().CurrentSceneName(), "LevelScene");
        // The back key on the map asks whether to quit; quitting ends the steps.
        app.Runtime().GetInput().PressKey("Escape");
        app.Step(60);
        ASSERT_EQ(UI::Instance().GetUICount(), 1);
        EXPECT_EQ(UI::Instance().TopPanel()->GetUIPanelType(), UIPanelType::GameQuit);
        app.Runtime().GetInput().PressKey("Escape");  // again: closes the question
        app.Step(1);
        EXPECT_EQ(UI::Instance().GetUICount(), 0);
        UI::Instance().OpenPanel(UIPanelType::GameQuit);
        app.Step(60);
        static_cast<GameQuitPanel*>(UI::Instance().TopPanel())->OnQuit();
        EXPECT_TRUE(app.QuitRequested());
        const int64_t at = app.Runtime().StepIndex();
        app.Step(10);
        EXPECT_EQ(app.Runtime().StepIndex(), at);  // a quit ends the steps
    }
    UI::Reset();
    fs::remove(profile);
}

TEST(GameApp, ScreenshotOfTheFirstScreens) {
    const fs::path shots = fs::path(BONBON_BINARY_DIR) / "shots";
    fs::create_directories(shots);
    const fs::path profile = shots / "app-profile.db";
    fs::remove(profile);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::ostringstream out, err;
    for (const char* frames : {"40", "200"}) {
        const fs::path file = shots / (std::string("app_") + frames + ".png");
        fs::remove(file);
        EXPECT_EQ(RunMain({"--frames", frames, "--screenshot", file.string(), "--profile",
                           profile.string(), "--data", BONBON_DATA_DIR},
                          out, err),
                  0)
            << err.str();
        EXPECT_TRUE(fs::exists(file)) << file;
    }
    UI::Reset();
}

}  // namespace
}  // namespace bonbon
