// Pictures of the map screen drawn with the offscreen video driver into <build>/shots/map_*.png
// for a person to look at (bottom, middle and top of the 663 levels, the side menu and the
// service page in every language); the checks only make sure something was drawn. Also the house
// banner, which the map hides and play shows again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../shell/ScreenshotFixture.h"
#include "engine/sdl/SdlWindow.h"
#include "map/LevelSceneUI.h"
#include "map/MapController.h"
#include "map/MapLayouts.h"
#include "profile/InitGame.h"
#include "profile/ProfileAccess.h"
#include "profile/Util.h"
#include "shell/HouseAdHost.h"
#include "shell/HouseAdService.h"
#include "shell/ServicesState.h"
#include "shell/ShellLayouts.h"

namespace bonbon::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEveryLocale[] = {"zh-CN", "en", "zh-TW", "ko", "fr", "ja", "de"};

class MapScreenshotTest : public ScreenshotTest {
  protected:
    // The shipped data with the texts of `locale`, a profile that passed `passed` levels with
    // stars that vary, and the map scene.
    void StartShipped(const char* locale, int passed) {
        StartShell(BONBON_DATA_DIR);
        LoadTexts(locale);
        auto& dm = DataManager::Get();
        dm.tables.LocalStaticLoadData(*dm.resources);
        profile::InitGame::SetBalanceValues();
        dm.SaveDBKey("DB_iNowPassLevelID", passed);
        dm.SaveDBKey("db_gold", 1250);
        dm.SaveDBKey("DB_LoveCount", 5);
        for (int level = 1; level <= passed; ++level)
            dm.SaveDBKey(profile::NumberKey("DB_LevelStar_", level), 1 + level % 3);
        RegisterShellLayouts({});
        map::RegisterMapLayouts();
    }
};

TEST_F(MapScreenshotTest, BottomMiddleAndTopOfTheMap) {
    for (int passed : {4, 330, 663}) {
        StartShipped("en", passed);
        SceneManager::Instance().LoadScene("LevelScene");
        Seconds(1.0);
        EXPECT_TRUE(Shot("map_at_" + std::to_string(passed))) << passed;
    }
    // The very top: the cloud tile.
    map::MapController::controller->SetMapAt(map::kMapSize - 2, map::ContentYTop());
    Steps(1);
    EXPECT_TRUE(Shot("map_top_clouds"));
}

// The free gift under its lock, counting down, and the clouds over a jump back to level 1.
TEST_F(MapScreenshotTest, FreeGiftLockAndTheCloudCover) {
    StartShipped("en", 330);
    DataManager::Get().SaveDBKey("db_AwardCatalogueNumber", 3);
    profile::SaveTimestamp("db_AdPointTime", profile::Util::GetNowTime() + 540);
    SceneManager::Instance().LoadScene("LevelScene");
    Seconds(1.0);
    EXPECT_TRUE(Shot("map_free_gift_locked"));
    map::MapController::controller->SetMapAt(0, map::ContentYBottom());
    Steps(6);
    EXPECT_TRUE(Shot("map_clouds"));
}

TEST_F(MapScreenshotTest, TheUnlockWalkHalfWay) {
    StartShipped("en", 13);
    DataManager::Get().profile.OpenNewLevel = true;
    SceneManager::Instance().LoadScene("LevelScene");
    Seconds(map::MapController::kWalkSeconds / 2);
    EXPECT_TRUE(Shot("map_walk_13_to_14"));
}

TEST_F(MapScreenshotTest, SideMenuAndServicePageInEveryLanguage) {
    for (const char* locale : kEveryLocale) {
        StartShipped(locale, 57);
        SceneManager::Instance().LoadScene("LevelScene");
        Seconds(1.0);
        ui().ClearUI();
        map::LevelSceneUI::action->OpenBtn();
        Seconds(0.6);  // slid in
        EXPECT_TRUE(Shot(std::string("map_menu_") + locale)) << locale;
        map::LevelSceneUI::action->OpenBtn();
        ui().OpenPanel(UIPanelType::Message);
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("map_no_desktop_") + locale)) << locale;
    }
}

TEST_F(MapScreenshotTest, BannerShowsInPlayAndHidesOnTheMap) {
    StartShipped("en", 3);
    auto house = std::make_unique<HouseAdService>();
    HouseAdService& ads = *house;
    Services().ads = std::move(house);
    HouseAdHost& host = runtime->Spawn<HouseAdHost>(ads);
    host.SetKeepAcrossScenes(true);
    DataManager::Get().board.iSelectNowLv = 1;
    SceneManager::Instance().LoadScene("GameScene");
    Seconds(1.0);
    EXPECT_TRUE(host.BannerShown());
    SceneManager::Instance().ChangeScene(EnumSceneType::LevelScene);
    Seconds(1.0);
    EXPECT_FALSE(host.BannerShown());
    SceneManager::Instance().ChangeScene(EnumSceneType::GameScene);
    Seconds(1.0);
    EXPECT_TRUE(host.BannerShown());
    ResetServices();
}

}  // namespace
}  // namespace bonbon::testing
