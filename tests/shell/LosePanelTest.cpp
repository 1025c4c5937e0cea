// The lose panel as the player meets it: the lives row with the heart the attempt cost breaking,
// the buttons by what the player may still do, and where each way out leads, once.
#include "shell/LosePanel.h"

#include <gtest/gtest.h>

#include "AttemptPanelFixture.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "profile/InitGame.h"
#include "profile/UserManager.h"
#include "shell/HouseAdService.h"
#include "shell/ServicesState.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"

namespace bonbon::testing {
namespace {

using profile::UserManager;

class LosePanelTest : public AttemptPanelTest {
  protected:
    void SetUp() override {
        AttemptPanelTest::SetUp();
        Shell().flags.ChangeSceneType = EnumSceneType::GameScene;
    }
    void TearDown() override {
        ResetServices();
        ShellTest::TearDown();
    }
    void Lives(int n) {
        DataManager::Get().SaveDBKey("DB_LoveCount", n);
        DataManager::Get().SaveDBKey("DB_FullLoveTime", n >= 5 ? 0 : Now() + 1800 * (5 - n));
    }
    LosePanel* Lose(int level) {
        DataManager::Get().board.iSelectNowLv = level;
        LevelManager::Get().iLevelIndex = level;
        LevelManager::Get().LevelScore = 2500;
        ui().OpenPanel(UIPanelType::Lose);
        Seconds(0.5);
        return dynamic_cast<LosePanel*>(Top());
    }
    void CloseAll() {
        ui().ClosePanel(false, true);
        Seconds(1.0);
        Shell().flags.ChangeSceneType = EnumSceneType::GameScene;
    }
};

// The row shows the lives left plus the one this attempt cost, which breaks after a second;
// infinite lives show only their mark. The panel takes no life itself.
TEST_F(LosePanelTest, TheLivesRowBreaksTheHeartThisAttemptCost) {
    struct Case {
        int lives;
        int before, after;  // hearts standing when it opens, and once the heart has broken
    };
    for (const Case c : {Case{5, 5, 5}, Case{4, 5, 4}, Case{1, 2, 1}, Case{0, 1, 0}}) {
        SCOPED_TRACE(c.lives);
        Lives(c.lives);
        LosePanel* panel = Lose(7);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->InfiniteShown());
        EXPECT_EQ(panel->HeartsShown(), c.before);
        Seconds(1.0);
        EXPECT_EQ(panel->HeartsShown(), c.after);
        Seconds(1.0);
        EXPECT_TRUE(runtime->IsQuiet());  // nothing left moving: the window may rest
        EXPECT_EQ(UserManager::getPower(), c.lives);
        EXPECT_EQ(ShownText(&panel->ScoreText()), "2500");
        CloseAll();
    }
    UserManager::AddLoveInfinite(1.0f);
    LosePanel* panel = Lose(7);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->InfiniteShown());
    EXPECT_EQ(panel->HeartsShown(), 0);
}

// Retry restarts levels 1 and 2 at once and sends later ones to the map with the replay request;
// Close does the latter for every level; both keep the interstitial pacing record. Whatever is
// pressed next changes nothing.
TEST_F(LosePanelTest, EachWayOutLeadsWhereItShouldOnce) {
    struct Case {
        const char* name;
        int level;
        bool close;  // the close button, else retry
        EnumSceneType scene;
    };
    for (const Case c : {Case{"retry 2", 2, false, EnumSceneType::GameScene},
                         Case{"retry 3", 3, false, EnumSceneType::LevelScene},
                         Case{"close 1", 1, true, EnumSceneType::LevelScene}}) {
        SCOPED_TRACE(c.name);
        DataManager::Get().map.bReplay = false;
        DataManager::Get().profile.iNowPassLevelID = 20;
        DataManager::Get().SaveDBKey("DB_PayWinInterstitialLastTime", 0);
        LosePanel* panel = Lose(c.level);
        ASSERT_NE(panel, nullptr);
        if (c.close) {
            panel->OnS_CloseButton();
        } else {
            panel->OnRetryt_Button();
        }
        EXPECT_EQ(Shell().flags.ChangeSceneType, c.scene);
        const bool toMap = c.scene == EnumSceneType::LevelScene;
        EXPECT_EQ(DataManager::Get().map.bReplay, toMap);
        EXPECT_EQ(DataManager::Get().GetDBKey("DB_PayWinInterstitialLastTime", 0), Now());
        if (toMap) {
            EXPECT_EQ(DataManager::Get().map.iReplay, c.level);
        }
        Shell().flags.ChangeSceneType = EnumSceneType::None;
        // Further taps reach the panel only while the scene change has left it there.
        if (LosePanel* still = LosePanel::panel) {
            still->OnRetryt_Button2();
            still->OnRestreBtn();
            still->OnS_CloseButton();
        }
        EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::None);
        CloseAll();
    }
}

// The direct restart is free the first time (the hand points at it until the panel is touched);
// later it shows only while videos can be had and restarts after one watched to the end. Without
// videos only the plain retry is left.
TEST_F(LosePanelTest, TheDirectRestartIsFreeOnceThenCostsAVideo) {
    DataManager::Get().profile.iNowPassLevelID = 20;
    LosePanel* panel = Lose(9);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->RestartButton().GetNode().Visible());
    EXPECT_TRUE(panel->RetryButton2().GetNode().Visible());
    EXPECT_FALSE(panel->RetryButton().GetNode().Visible());
    EXPECT_TRUE(panel->FingerShown());
    runtime->GetInput().Press({360, 160});  // a touch on the panel puts the hand away
    Steps(1);
    runtime->GetInput().Release({360, 160});
    Steps(1);
    EXPECT_FALSE(panel->FingerShown());
    panel->OnRestreBtn();
    EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::GameScene);
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_ReteryTime", 0), 1);
    EXPECT_EQ(DataManager::Get().board.iSelectNowLv, 9);
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_PayWinInterstitialLastTime", 0), 0);
    CloseAll();

    panel = Lose(9);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->RestartButton().GetNode().Visible());
    EXPECT_TRUE(panel->RetryButton().GetNode().Visible());
    CloseAll();

    auto house = std::make_unique<HouseAdService>();
    HouseAdService& ads = *house;
    Services().ads = std::move(house);
    Services().AttachVideos();
    panel = Lose(9);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->RestartButton().GetNode().Visible());
    Shell().flags.ChangeSceneType = EnumSceneType::None;
    panel->OnRestreBtn();
    ASSERT_NE(ads.ActiveVideo(), nullptr);
    EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::None);  // not before the video's end
    for (int i = 0; i < 6 * 60; ++i)
        ads.Step();
    EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::GameScene);
}

}  // namespace
}  // namespace bonbon::testing
