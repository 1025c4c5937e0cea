// Pictures of the shell's screens, drawn with the offscreen video driver into
// <build>/shots/*.png for a person to look at; the checks only make sure something was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ShellFixture.h"
#include "engine/sdl/SdlWindow.h"
#include "shell/BeginLoad.h"
#include "shell/HouseAdHost.h"
#include "shell/HouseAdService.h"
#include "shell/SelectLanguagePanel.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"
#include "shell/SystemLocale.h"

namespace bonbon::testing {
namespace {

namespace fs = std::filesystem;

class ShellScreenshotTest : public ShellTest {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        StartShell(BONBON_DATA_DIR);
        shots = fs::path(BONBON_BINARY_DIR) / "shots";
        fs::create_directories(shots);
        ASSERT_TRUE(window.Open({}, pictures));
    }
    // Draws the runtime and writes `name`.png; true when a picture of some size was written.
    bool Shot(const std::string& name) {
        window.Draw(*runtime);
        const fs::path file = shots / (name + ".png");
        return window.Screenshot(file) && fs::file_size(file) > 10000;
    }

    engine::Resources pictures{BONBON_DATA_DIR};
    engine::SdlWindow window;
    fs::path shots;
};

TEST_F(ShellScreenshotTest, LoadingScene) {
    LoadTexts("en");
    runtime->Spawn<BeginLoad>(std::vector<BootStep>(200, {"wait", [] {}}));
    Steps(60);
    EXPECT_TRUE(Shot("boot_loading"));
}

TEST_F(ShellScreenshotTest, TransitionScene) {
    LoadTexts("zh-CN");
    RegisterShellLayouts({});
    Shell().flags.LoadingSceneImageIndex = 2;
    SceneManager::Instance().LoadScene("LoadingScene");
    Steps(3);
    EXPECT_TRUE(Shot("transition_zh"));
}

TEST_F(ShellScreenshotTest, SettingsAndLanguagePanels) {
    for (const char* locale : {"en", "ja", "fr"}) {
        StartShell(BONBON_DATA_DIR);
        LoadTexts(locale);
        RegisterShellLayouts({});
        SceneManager::Instance().LoadScene("LevelScene");
        ui().OpenPanel(UIPanelType::Setting);
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("settings_") + locale)) << locale;
        ui().OpenPanel(UIPanelType::SelectLanguage);
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("language_") + locale)) << locale;
    }
}

TEST_F(ShellScreenshotTest, MapAndQuitQuestion) {
    LoadTexts("de");
    RegisterShellLayouts({});
    SceneManager::Instance().LoadScene("LevelScene");
    Seconds(0.5);
    EXPECT_TRUE(Shot("map_de"));
    ui().OpenPanel(UIPanelType::GameQuit);
    Seconds(1.0);
    EXPECT_TRUE(Shot("quit_de"));
    ui().OpenPanel(UIPanelType::Help);
    Seconds(1.0);
    EXPECT_TRUE(Shot("help_de"));
}

TEST_F(ShellScreenshotTest, TermsPromptOverLevelOneAndTheBanner) {
    for (const char* locale : {"en", "fr", "ja"}) {
        StartShell(BONBON_DATA_DIR);
        LoadTexts(locale);
        auto& dm = DataManager::Get();
        dm.tables.LocalStaticLoadData(*dm.resources);
        RegisterShellLayouts({});
        HouseAdService ads;
        ads.ShowBanner();
        runtime->Spawn<HouseAdHost>(ads);
        dm.board.iSelectNowLv = 1;
        SceneManager::Instance().LoadScene("GameScene");
        ui().OpenPanel(UIPanelType::Protocol);
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("terms_") + locale)) << locale;
        ui().ClosePanel();
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("game_banner_") + locale)) << locale;
        runtime.reset();  // the host goes before the service it draws
    }
}

}  // namespace
}  // namespace bonbon::testing
