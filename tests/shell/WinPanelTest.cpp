// The win screen as the player meets it: the stars earned land one by one with the star gold
// flying in and counting up, Next and Exit lead on once between them (levels 1 and 2 straight into
// the next level), and the video bonus is paid once, by a video watched to its end.
#include "shell/WinPanel.h"

#include <gtest/gtest.h>

#include "AttemptPanelFixture.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "profile/InitGame.h"
#include "profile/UserManager.h"
#include "profile/Util.h"
#include "shell/HouseAdService.h"
#include "shell/ServicesState.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"

namespace bonbon::testing {
namespace {

using profile::UserManager;

class WinPanelTest : public AttemptPanelTest {
  protected:
    void SetUp() override {
        AttemptPanelTest::SetUp();
        Shell().flags.ChangeSceneType = EnumSceneType::GameScene;
    }
    void TearDown() override {
        ResetServices();
        ShellTest::TearDown();
    }
    // The level `level` won with `stars` and `score`; the screen opened and its stars landed.
    WinPanel* Win(int level, int stars, int score = 4321) {
        DataManager::Get().board.iSelectNowLv = level;
        LevelManager::Get().iLevelIndex = level;
        LevelManager::Get().iStarResult = stars;
        LevelManager::Get().LevelScore = score;
        ui().OpenPanel(UIPanelType::Win);
        Seconds(4.0);
        return dynamic_cast<WinPanel*>(Top());
    }
    HouseAdService& WireVideos() {
        auto house = std::make_unique<HouseAdService>();
        HouseAdService& ads = *house;
        Services().ads = std::move(house);
        Services().AttachVideos();
        return ads;
    }
    static void WatchToTheEnd(HouseAdService& ads) {
        for (int i = 0; i < 6 * 60; ++i)
            ads.Step();
        ads.CloseVideo();
    }
    int Successes() {
        return DataManager::Get().GetDBKey("FB_successnum" + profile::Util::GetNowTime_Day(), 0);
    }
};

// First won with one star, then with three: the stars shown are the ones earned, the score is the
// attempt's, and each star earned for the first time brings one coin that counts up the label;
// then the screen keeps still.
TEST_F(WinPanelTest, ShowsTheStarsScoreAndTheStarGoldCountingUp) {
    struct Case {
        int stars;
        int paid;
        const char* label;
    };
    int gold = UserManager::getGold();
    for (const Case c : {Case{1, 1, "+1"}, Case{3, 2, "+2"}, Case{3, 0, "0"}, Case{0, 0, "0"}}) {
        SCOPED_TRACE(c.stars);
        WinPanel* screen = Win(8, c.stars);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->StarsShown(), c.stars);
        EXPECT_EQ(ShownText(&screen->ScoreText()), "4321");
        EXPECT_EQ(ShownText(&screen->GoldText()), c.label);
        gold += c.paid;
        EXPECT_EQ(UserManager::getGold(), gold);
        EXPECT_TRUE(screen->NextButton().GetNode().Visible());
        EXPECT_TRUE(screen->ExitButton().GetNode().Visible());
        // Once everything has landed only the girl dances and the buttons breathe: without
        // her (and her last sparkles), the window may rest.
        ASSERT_NE(screen->Girl(), nullptr);
        EXPECT_EQ(screen->Girl()->CurrentAnimation(), RoleGirl::kDance);
        screen->Girl()->Destroy();
        Seconds(1.0);
        EXPECT_TRUE(runtime->IsQuiet());
        ui().ClosePanel(false, true);
        Seconds(1.0);
    }
}

// Next leads on by the level; a second tap (on either button) changes nothing more.
TEST_F(WinPanelTest, NextLeadsOnByLevelAndADoubleTapLeavesOnce) {
    struct Case {
        int level;
        EnumSceneType scene;
        int selected;  // the level selected afterwards
    };
    int counted = 0;
    for (const Case c :
         {Case{1, EnumSceneType::GameScene, 2}, Case{2, EnumSceneType::GameScene, 3},
          Case{3, EnumSceneType::LevelScene, 3}, Case{40, EnumSceneType::LevelScene, 40}}) {
        SCOPED_TRACE(c.level);
        WinPanel* screen = Win(c.level, 2);
        ASSERT_NE(screen, nullptr);
        screen->NextBtnCallBack();
        EXPECT_EQ(Shell().flags.ChangeSceneType, c.scene);
        EXPECT_EQ(DataManager::Get().board.iSelectNowLv, c.selected);
        EXPECT_EQ(Successes(), ++counted);
        Shell().flags.ChangeSceneType = EnumSceneType::GameScene;
        // A second tap reaches the screen only while the scene change has left it there.
        if (WinPanel* still = WinPanel::panel) {
            still->NextBtnCallBack();
            still->OnWinUIClose();
        }
        EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::GameScene);
        EXPECT_EQ(DataManager::Get().board.iSelectNowLv, c.selected);
        EXPECT_EQ(Successes(), counted);
        ui().ClosePanel(false, true);
        Seconds(1.0);
    }
}

TEST_F(WinPanelTest, ExitGoesToTheMapOnceWhateverTheLevel) {
    WinPanel* screen = Win(1, 3);
    ASSERT_NE(screen, nullptr);
    DataManager::Get().profile.bOpenNewLevel = true;
    screen->OnWinUIClose();
    EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::LevelScene);
    EXPECT_FALSE(DataManager::Get().profile.bOpenNewLevel);
    EXPECT_EQ(DataManager::Get().board.iSelectNowLv, 1);
    Shell().flags.ChangeSceneType = EnumSceneType::GameScene;
    if (WinPanel* still = WinPanel::panel) still->NextBtnCallBack();
    EXPECT_EQ(Shell().flags.ChangeSceneType, EnumSceneType::GameScene);
    EXPECT_EQ(Successes(), 0);
}

// A video closed early pays nothing and leaves the button for another try; one watched to the end
// pays 5 gold once, its coin lands on the label, and the button goes.
TEST_F(WinPanelTest, TheVideoBonusIsPaidOnceByAVideoWatchedToTheEnd) {
    HouseAdService& ads = WireVideos();
    WinPanel* screen = Win(12, 2);
    ASSERT_NE(screen, nullptr);
    const int gold = UserManager::getGold();
    ASSERT_TRUE(screen->FreeButton().GetNode().Visible());
    ASSERT_TRUE(screen->FreeButton().Interactable());

    screen->OpenAdForWinUI();
    ASSERT_NE(ads.ActiveVideo(), nullptr);
    ads.CloseVideo();
    Seconds(1.0);
    EXPECT_EQ(UserManager::getGold(), gold);
    EXPECT_TRUE(screen->FreeButton().Interactable());

    screen->OpenAdForWinUI();
    screen->OpenAdForWinUI();  // a second tap while it plays starts nothing
    WatchToTheEnd(ads);
    EXPECT_EQ(UserManager::getGold(), gold + 5);
    EXPECT_FALSE(screen->FreeButton().GetNode().Visible());
    Seconds(2.0);
    EXPECT_EQ(ShownText(&screen->GoldText()), "+ 7");

    screen->OpenAdForWinUI();
    EXPECT_EQ(ads.ActiveVideo(), nullptr);
    Services().pay->VideoCallBack("winPlay");  // a stray completion
    EXPECT_EQ(UserManager::getGold(), gold + 5);
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_GoogleRewardFreeeBtn12", 0), 1);
}

}  // namespace
}  // namespace bonbon::testing
