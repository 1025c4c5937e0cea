// Pictures of the sign-in and video-gift panels and of the map's feature buttons with their red
// dots, drawn into <build>/shots/rewards_*.png for a person to look at (English and the two
// languages whose texts run longest); the checks only make sure something was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../shell/ShellFixture.h"
#include "engine/Clock.h"
#include "engine/sdl/SdlWindow.h"
#include "map/MapLayouts.h"
#include "profile/InitGame.h"
#include "profile/ProfileAccess.h"
#include "profile/Util.h"
#include "rewards/RewardsLayouts.h"
#include "rewards/SignPanel.h"
#include "shell/ShellLayouts.h"

namespace bonbon::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLocales[] = {"en", "fr", "de"};

class RewardsScreenshotTest : public ShellTest {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        shots = fs::path(BONBON_BINARY_DIR) / "shots";
        fs::create_directories(shots);
        ASSERT_TRUE(window.Open({}, pictures));
    }
    // The shipped data in `locale` on the map of a player at level 30, on 25 December.
    void StartShipped(const char* locale) {
        StartShell(BONBON_DATA_DIR);
        LoadTexts(locale);
        auto& dm = DataManager::Get();
        dm.tables.LocalStaticLoadData(*dm.resources);
        profile::InitGame::SetBalanceValues();
        clock = std::make_shared<engine::TestClock>(engine::CivilTime{2026, 12, 25, 10, 0, 0});
        dm.profile.clock = clock;
        dm.SaveDBKey("DB_iNowPassLevelID", 30);
        dm.SaveDBKey("db_gold", 1250);
        dm.SaveDBKey("DB_LoveCount", 5);
        RegisterShellLayouts({});
        map::RegisterMapLayouts();
        rewards::RegisterRewardsLayouts();
        SceneManager::Instance().LoadScene("LevelScene");
        Seconds(1.0);
        ui().ClearUI();
    }
    bool Shot(const std::string& name) {
        window.Draw(*runtime);
        const fs::path file = shots / ("rewards_" + name + ".png");
        return window.Screenshot(file) && fs::file_size(file) > 10000;
    }

    std::shared_ptr<engine::TestClock> clock;
    engine::Resources pictures{BONBON_DATA_DIR};
    engine::SdlWindow window;
    fs::path shots;
};

TEST_F(RewardsScreenshotTest, TheMapButtonsWithTheirRedDots) {
    StartShipped("en");
    EXPECT_TRUE(Shot("map_dots"));
}

TEST_F(RewardsScreenshotTest, TheSignInOnItsFourthDay) {
    for (const char* locale : kLocales) {
        StartShipped(locale);
        auto& dm = DataManager::Get();
        dm.SaveDBKey("DB_GGQianDaoCount", 3);
        dm.SaveDBKey("DB_GGQianDaoBooL20261224", 1);
        dm.SaveDBKey("DB_GGQianDaoLastDay", "20261224");
        ui().OpenPanel(UIPanelType::Sign);
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("sign_") + locale)) << locale;
    }
    // The claim: the received items pop up over the panel.
    rewards::SignPanel::panel->OnContinue_Button();
    Seconds(rewards::SignPanel::kClaimDelay + 0.6);
    EXPECT_TRUE(Shot("sign_claimed"));
}

TEST_F(RewardsScreenshotTest, TheGiftsWithTheFifthMarkedAndLocked) {
    for (const char* locale : kLocales) {
        StartShipped(locale);
        auto& dm = DataManager::Get();
        dm.SaveDBKey("db_AwardCatalogueNumber", 4);
        profile::SaveTimestamp("db_AdPointTime", profile::Util::GetNowTime() + 540);
        ui().OpenPanel(UIPanelType::AwardCatalogue);
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("gifts_") + locale)) << locale;
    }
    // The lock ran out: the watch button.
    clock->AdvanceMillis(540 * 1000);
    Seconds(0.5);
    EXPECT_TRUE(Shot("gifts_open"));
}

}  // namespace
}  // namespace bonbon::testing
