// Pictures of the lottery wheel (idle and mid-spin), the daily challenges, the sign-in (and its
// received items), the video gifts and the map's feature buttons with their red dots, drawn with
// the offscreen video driver into <build>/shots/rewards_*.png for a person to look at, in English
// and in two of the longest languages; the checks only make sure something was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../shell/ScreenshotFixture.h"
#include "engine/Clock.h"
#include "engine/sdl/SdlWindow.h"
#include "map/MapLayouts.h"
#include "profile/InitGame.h"
#include "profile/ProfileAccess.h"
#include "profile/Util.h"
#include "rewards/ChallengeCounters.h"
#include "rewards/LotteryPanel.h"
#include "rewards/RewardLayouts.h"
#include "rewards/SignPanel.h"
#include "shell/ShellLayouts.h"

namespace bonbon::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLocales[] = {"en", "fr", "de"};

class RewardScreenshotTest : public ScreenshotTest {
  protected:
    // The shipped data in `locale`, on the map of a player at level 4, on 25 December.
    void StartMap(const char* locale) {
        StartShell(BONBON_DATA_DIR);
        LoadTexts(locale);
        auto& dm = DataManager::Get();
        clock = std::make_shared<engine::TestClock>(engine::CivilTime{2026, 12, 25, 10, 0, 0});
        dm.profile.clock = clock;
        dm.tables.LocalStaticLoadData(*dm.resources);
        profile::InitGame::SetBalanceValues();
        dm.SaveDBKey("DB_iNowPassLevelID", 4);
        dm.SaveDBKey("db_gold", 1250);
        dm.SaveDBKey("DB_LoveCount", 5);
        dm.profile.SetChallenge = [](std::string_view title, int amount) {
            rewards::SetChallenge(title, amount);
        };
        RegisterShellLayouts({});
        map::RegisterMapLayouts();
        rewards::RegisterRewardLayouts();
        SceneManager::Instance().LoadScene("LevelScene");
        Seconds(1.0);
    }

    std::shared_ptr<engine::TestClock> clock;
};

TEST_F(RewardScreenshotTest, TheWheelIdleAndMidSpin) {
    for (const char* locale : kLocales) {
        StartMap(locale);
        ui().OpenPanel(UIPanelType::Lottery);
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("rewards_wheel_") + locale)) << locale;
    }
    DataManager::Get().SaveDBKey("DB_Lottey_DayNumber" + profile::Util::GetNowTime_Day(), 3);
    ui().ClosePanel();
    Seconds(1.0);
    ui().OpenPanel(UIPanelType::Lottery);
    Seconds(1.0);
    EXPECT_TRUE(Shot("rewards_wheel_gold_de"));
    auto* wheel = dynamic_cast<rewards::LotteryPanel*>(Top());
    ASSERT_NE(wheel, nullptr);
    wheel->Onpay_Button();
    Seconds(0.5);
    EXPECT_TRUE(Shot("rewards_wheel_spinning_de"));
    wheel->OnStop_Button();
    Seconds(6.5);
    EXPECT_TRUE(Shot("rewards_wheel_paid_de"));
}

TEST_F(RewardScreenshotTest, TheChallenges) {
    for (const char* locale : kLocales) {
        StartMap(locale);
        auto& dm = DataManager::Get();
        dm.SaveDBKey("DB_ChallengeOpen", 1);
        dm.SaveDBKey("DB_ChallengeID1", 2);
        dm.SaveDBKey("DB_ChallengeID2", 17);
        dm.SaveDBKey("DB_ChallengeID3", 14);
        dm.SaveDBKey("2Challengepass", 3);
        dm.SaveDBKey("17Challengeskill", 12);
        ui().OpenPanel(UIPanelType::Challenge);
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("rewards_challenges_") + locale)) << locale;
    }
}

TEST_F(RewardScreenshotTest, TheMapButtonsWithTheirRedDots) {
    StartMap("en");
    EXPECT_TRUE(Shot("rewards_map_dots"));
}

TEST_F(RewardScreenshotTest, TheSignInOnItsFourthDay) {
    for (const char* locale : kLocales) {
        StartMap(locale);
        ui().ClearUI();
        auto& dm = DataManager::Get();
        dm.SaveDBKey("DB_GGQianDaoCount", 3);
        dm.SaveDBKey("DB_GGQianDaoBooL20261224", 1);
        dm.SaveDBKey("DB_GGQianDaoLastDay", "20261224");
        ui().OpenPanel(UIPanelType::Sign);
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("rewards_sign_") + locale)) << locale;
    }
    // The claim: the received items pop up over the panel.
    rewards::SignPanel::panel->OnContinue_Button();
    Seconds(rewards::SignPanel::kClaimDelay + 0.6);
    EXPECT_TRUE(Shot("rewards_sign_claimed"));
}

TEST_F(RewardScreenshotTest, TheGiftsWithTheFifthMarkedAndLocked) {
    for (const char* locale : kLocales) {
        StartMap(locale);
        ui().ClearUI();
        auto& dm = DataManager::Get();
        dm.SaveDBKey("db_AwardCatalogueNumber", 4);
        profile::SaveTimestamp("db_AdPointTime", profile::Util::GetNowTime() + 540);
        ui().OpenPanel(UIPanelType::AwardCatalogue);
        Seconds(1.0);
        EXPECT_TRUE(Shot(std::string("rewards_gifts_") + locale)) << locale;
    }
    // The lock ran out: the watch button.
    clock->AdvanceMillis(540 * 1000);
    Seconds(0.5);
    EXPECT_TRUE(Shot("rewards_gifts_open"));
}

}  // namespace
}  // namespace bonbon::testing
