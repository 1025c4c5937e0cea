#include <algorithm>
#include <cmath>
#include <memory>

#include "RewardPanelsFixture.h"
#include "profile/ProfileAccess.h"
#include "rewards/LotteryPanel.h"
#include "rewards/LotteryWheel.h"
#include "shell/HouseAdService.h"
#include "shell/ServicesState.h"

namespace bonbon::testing {
namespace {

using profile::UserManager;
using rewards::LotteryPanel;

// A player past the day's three video draws, with gold for `draws` gold draws.
class LotteryPanelTest : public RewardPanelsTest {
  protected:
    LotteryPanel* OpenWheel() { return OpenPanel<LotteryPanel>(UIPanelType::Lottery); }
    void GoldDraws(int draws) {
        DataManager::Get().SaveDBKey("DB_Lottey_DayNumber" + Today(), 3);
        DataManager::Get().SaveDBKey("db_gold", 50 * draws);
    }
    // Everything the stop and the payment write, to see that a press changed nothing.
    std::vector<int> DrawKeys() {
        return {Key("DB_Lottey_DayNumber" + Today()), Key("DB_Lottey_NextTime"),
                Key("DB_Lottey_ChargesPaid"),         Key("DB_ZhuanpanClickCount" + Today()),
                Key("DB_Lottey_PendingID"),           UserManager::getGold()};
    }
};

// A stop press before a draw, a second press, and one while the wheel decelerates do nothing
// at all; the one draw pays once and the panel closes by itself.
TEST_F(LotteryPanelTest, StopPressesOutOfTurnDoNothing) {
    StartRewards();
    GoldDraws(1);
    LotteryPanel* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->FreeButton().Visible());
    EXPECT_TRUE(wheel->PayButton().Visible());
    const auto before = DrawKeys();
    wheel->OnStop_Button();  // nothing spins
    wheel->OnFree_Button();  // never a free draw
    EXPECT_EQ(DrawKeys(), before);
    EXPECT_FALSE(wheel->Spinning());

    wheel->Onpay_Button();
    EXPECT_EQ(UserManager::getGold(), 0);
    EXPECT_TRUE(wheel->Spinning());
    Seconds(2.0);
    EXPECT_NE(wheel->WheelRotation(), 0.0f);
    wheel->OnStop_Button();
    const auto stopped = DrawKeys();
    EXPECT_EQ(stopped[0], 4);
    EXPECT_NE(stopped[4], 0);  // the prize is pending before the wheel decelerates
    wheel->OnStop_Button();
    EXPECT_EQ(DrawKeys(), stopped);
    Seconds(2.0);  // the lap ends, the wheel decelerates
    wheel->OnStop_Button();
    wheel->OnS_CloseButton();  // the close button waits for the payment
    EXPECT_EQ(DrawKeys(), stopped);
    EXPECT_EQ(Top(), wheel);
    Seconds(4.0);
    EXPECT_EQ(Key("DB_Lottey_PendingID"), 0);
    ASSERT_TRUE(wheel->Chosen());
    // Whole laps, then the turn that brings slot k + 1 (placed 45 (k + 1) - 90 degrees
    // anticlockwise from the top) under the pointer.
    const float turned = std::fmod(wheel->WheelRotation(), 360.0f);
    const float slotAngle = 45.0f * static_cast<float>(wheel->Result() + 1) - 90.0f;
    const float off = std::fmod(turned + slotAngle + 720.0f, 360.0f);
    EXPECT_LT(std::min(off, 360.0f - off), 0.01f);
    Seconds(3.5);
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_EQ(Key("DB_Lottey_DayNumber" + Today()), 4);
}

// The game ends while the wheel decelerates: the next opening pays the prize the stop chose,
// once, and the draw after it is a new one.
TEST_F(LotteryPanelTest, AKillBetweenStopAndPaymentPaysAtTheNextOpeningOnce) {
    StartRewards();
    GoldDraws(1);
    // Every prize is gold, so what was paid shows in the balance.
    DataManager::Get().tables.dDataZhuanpan = ParseTable(
        "wheel\nkey,icon,inumber,imax0,imax1,\n1,6,10,1,1,\n2,6,20,1,1,\n3,6,30,1,1,\n"
        "4,6,40,1,1,\n5,6,50,1,1,\n6,6,60,1,1,\n7,6,70,1,1,\n8,6,80,1,1,\n",
        "Data/zhuanpan");
    LotteryPanel* wheel = OpenWheel();
    wheel->Onpay_Button();
    Seconds(0.5);
    wheel->OnStop_Button();
    const rewards::LotteryPrize prize{Key("DB_Lottey_PendingID"), Key("DB_Lottey_PendingCount")};
    ASSERT_GT(prize.id, 0);
    Seconds(1.5);
    // The game is killed: the scene and its panels go, the profile stays.
    UI::Reset();
    runtime = std::make_unique<engine::Runtime>();
    SceneManager::Reset();
    SceneManager::Instance().InitSceneInfo();
    map::RegisterMapLayouts();
    OpenMap();
    Seconds(2.0);
    const int gold = UserManager::getGold();
    wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(Key("DB_Lottey_PendingID"), 0);
    EXPECT_FALSE(wheel->Spinning());
    EXPECT_EQ(UserManager::getGold(), gold + prize.amount);
    const int paidGold = UserManager::getGold();
    Seconds(3.5);  // it closes after showing the prize
    EXPECT_EQ(ui().GetUICount(), 0);
    wheel = OpenWheel();
    EXPECT_EQ(UserManager::getGold(), paidGold);
    EXPECT_TRUE(wheel->PayButton().Visible());
    EXPECT_EQ(Key("DB_Lottey_DayNumber" + Today()), 4);
}

// The first draw locks the map's button for two minutes; a clock set back never locks it for
// more than five; run out, the red dot shows the day's next video draw; a new day offers
// the videos again.
TEST_F(LotteryPanelTest, TheLockAndTheDayFollowTheClock) {
    StartRewards();
    auto& dm = DataManager::Get();
    dm.SaveDBKey("DB_Lottey_ChargesPaid", 1);  // a video draw watched before the opening
    LotteryPanel* wheel = OpenWheel();
    ASSERT_TRUE(wheel->Spinning());  // resumed without a payment
    wheel->OnStop_Button();
    EXPECT_EQ(Key("DB_Lottey_NextTime"), profile::Util::GetNowTime() + 120);
    Seconds(8.0);
    ASSERT_EQ(ui().GetUICount(), 0);
    EXPECT_EQ(Screen().LotteryTimer().GetText()->text, "02:00");  // the profile's clock stood
    EXPECT_FALSE(Screen().LotteryDot().Visible());
    clock->AdvanceMillis(-3600 * 1000);  // set back an hour
    Steps(1);
    EXPECT_EQ(Screen().LotteryTimer().GetText()->text, "05:00");
    clock->AdvanceMillis(301 * 1000);
    Steps(1);
    EXPECT_TRUE(Screen().LotteryButton().Interactable());
    EXPECT_TRUE(Screen().LotteryDot().Visible());
    const std::string today = Today();
    clock->AdvanceMillis(24 * 3600 * 1000);
    EXPECT_NE(Today(), today);
    wheel = OpenWheel();
    EXPECT_TRUE(wheel->VideoButton().Visible());
    EXPECT_NE(dm.GetDBKey("DB_ZhuanpansResultList" + Today(), ""), "");
    EXPECT_EQ(Key("DB_Lottey_DayNumber" + Today()), 0);
}

// A video that ends after the panel closed only records the draw: the next opening spins it,
// without a prize and without a second video.
TEST_F(LotteryPanelTest, AVideoEndingAfterThePanelClosedOnlyRecordsTheDraw) {
    StartRewards();
    Shell().flags.ChangeSceneType = EnumSceneType::LevelScene;
    auto house = std::make_unique<HouseAdService>();
    HouseAdService& ads = *house;
    Services().ads = std::move(house);
    Services().AttachVideos();
    LotteryPanel* wheel = OpenWheel();
    ASSERT_TRUE(wheel->VideoButton().Visible());
    wheel->OnViewAd_Button();
    ui().ClosePanel();
    Seconds(1.0);
    ASSERT_EQ(ui().GetUICount(), 0);
    for (int i = 0; i < 300; ++i)
        ads.Step();
    ads.CloseVideo();
    EXPECT_EQ(Key("DB_Lottey_ChargesPaid"), 1);
    EXPECT_EQ(Key("DB_Lottey_DayNumber" + Today()), 0);
    EXPECT_EQ(Key("DB_Lottey_PendingID"), 0);
    wheel = OpenWheel();
    EXPECT_TRUE(wheel->Spinning());
    EXPECT_FALSE(wheel->VideoButton().Visible());
    ResetServices();
}

}  // namespace
}  // namespace bonbon::testing
