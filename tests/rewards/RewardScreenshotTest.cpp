// Pictures of the lottery wheel (idle and mid-spin) and of the daily challenges drawn with the
// offscreen video driver into <build>/shots/rewards_*.png for a person to look at, in English and
// in two of the longest languages; the checks only make sure something was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../shell/ShellFixture.h"
#include "engine/sdl/SdlWindow.h"
#include "map/MapLayouts.h"
#include "profile/InitGame.h"
#include "profile/ProfileAccess.h"
#include "profile/Util.h"
#include "rewards/ChallengeCounters.h"
#include "rewards/LotteryPanel.h"
#include "rewards/RewardLayouts.h"
#include "shell/ShellLayouts.h"

namespace bonbon::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLocales[] = {"en", "fr", "de"};

class RewardScreenshotTest : public ShellTest {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        shots = fs::path(BONBON_BINARY_DIR) / "shots";
        fs::create_directories(shots);
        ASSERT_TRUE(window.Open({}, pictures));
    }
    // The shipped data in `locale`, on the map of a player at level 4.
    void StartMap(const char* locale) {
        StartShell(BONBON_DATA_DIR);
        LoadTexts(locale);
        auto& dm = DataManager::Get();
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
    bool Shot(const std::string& name) {
        window.Draw(*runtime);
        const fs::path file = shots / (name + ".png");
        return window.Screenshot(file) && fs::file_size(file) > 10000;
    }

    engine::Resources pictures{BONBON_DATA_DIR};
    engine::SdlWindow window;
    fs::path shots;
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

}  // namespace
}  // namespace bonbon::testing
