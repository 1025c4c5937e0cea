#include <gtest/gtest.h>

#include "DailyGiftsFixture.h"
#include "engine/Log.h"
#include "map/AutoPanelSequence.h"

namespace bonbon::testing {
namespace {

using rewards::SignPanel;

class SignPanelTest : public DailyGiftsTest {
  protected:
    void SetUp() override {
        StartDailyGifts();
        OpenQuietMap();
    }
    SignPanel& OpenSign() { return OpenRewardPanel<SignPanel>(UIPanelType::Sign); }
};

TEST_F(SignPanelTest, ADoubleTapClaimsOnceAndThePanelClosesAfterThreeSeconds) {
    EXPECT_TRUE(Screen().SignDot().Visible());
    SignPanel& panel = OpenSign();
    EXPECT_EQ(panel.LitDay(), 1);
    EXPECT_TRUE(panel.ClaimButtonShown());
    panel.OnContinue_Button();
    panel.OnContinue_Button();
    EXPECT_EQ(Gold(), 0);  // the claim waits for the button's animation
    Seconds(SignPanel::kClaimDelay + 0.05);
    EXPECT_EQ(Gold(), 10);
    EXPECT_TRUE(panel.Claimed(1));
    EXPECT_FALSE(panel.ClaimButtonShown());
    EXPECT_FALSE(Screen().SignDot().Visible());
    EXPECT_EQ(Top(), &panel);
    Seconds(SignPanel::kCloseDelay);
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_EQ(Gold(), 10);
}

TEST_F(SignPanelTest, ThePanelShowsTheRunAcrossDays) {
    for (int day = 1; day <= 3; ++day) {
        OpenSign().OnContinue_Button();
        Seconds(4.0);
        NextDay();
    }
    SignPanel& fourth = OpenSign();
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(fourth.Claimed(day), day <= 3) << "day " << day;
    EXPECT_EQ(fourth.LitDay(), 4);
    // A new day brings the map's dot back.
    EXPECT_TRUE(Screen().SignDot().Visible());
    ui().ClosePanel();
    Seconds(1.0);
    NextDay(2);  // a day missed: the run starts again
    SignPanel& broken = OpenSign();
    EXPECT_EQ(broken.LitDay(), 1);
    EXPECT_FALSE(broken.Claimed(1));
}

TEST_F(SignPanelTest, APanelLeftOpenOverMidnightClaimsTheDayItOpenedOn) {
    clock->SetLocal({2026, 12, 25, 23, 59, 50});
    SignPanel& panel = OpenSign();
    clock->SetLocal({2026, 12, 26, 0, 0, 30});
    panel.OnContinue_Button();
    Seconds(0.5);
    auto& dm = DataManager::Get();
    EXPECT_EQ(dm.GetDBKey("DB_GGQianDaoBooL20261225", 0), 1);
    EXPECT_EQ(dm.GetDBKey("DB_GGQianDaoBooL20261226", 0), 0);
    EXPECT_EQ(panel.Day(), "20261225");
}

TEST_F(SignPanelTest, AClockSetBackOffersNothingToClaim) {
    OpenSign().OnContinue_Button();
    Seconds(4.0);
    clock->SetLocal({2026, 12, 24, 10, 0, 0});
    Seconds(1.0);
    EXPECT_FALSE(Screen().SignDot().Visible());
    DataManager::Get().profile.IsSignTan = true;
    EXPECT_TRUE(map::AutoPanelSequence(false).empty());  // nothing to claim: not by itself
    SignPanel& panel = OpenSign();
    EXPECT_FALSE(panel.ClaimButtonShown());
    EXPECT_EQ(panel.LitDay(), 0);
    panel.OnContinue_Button();
    Seconds(0.5);
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_GGQianDaoBooL20261224", 0), 0);
}

// The sequence with the real sign-in panel: the panel opens by itself before the new level's
// pre-level panel, without a "cannot be created" line.
TEST_F(DailyGiftsTest, TheMapOpensTheSignInFirstAfterAFirstWinOfLevelTen) {
    StartDailyGifts(10);
    auto& dm = DataManager::Get();
    dm.profile.OpenNewLevel = true;
    dm.profile.IsSignTan = true;
    engine::LogCapture log;
    OpenMap();
    Seconds(3.0);
    EXPECT_FALSE(log.Contains("cannot be created"));
    ASSERT_NE(SignPanel::panel, nullptr);
    EXPECT_EQ(TopKind(), UIPanelType::Sign);
    EXPECT_EQ(ui().GetListUIType(), std::vector{UIPanelType::Play});
    SignPanel::panel->OnContinue_Button();
    Seconds(SignPanel::kClaimDelay + SignPanel::kCloseDelay + 0.5);
    EXPECT_EQ(TopKind(), UIPanelType::Play);
    // Claimed today: a later visit in the same run opens nothing by itself.
    dm.profile.IsSignTan = true;
    EXPECT_TRUE(map::AutoPanelSequence(false).empty());
}

}  // namespace
}  // namespace bonbon::testing
