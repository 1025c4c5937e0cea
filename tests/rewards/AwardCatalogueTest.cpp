#include <gtest/gtest.h>

#include "DailyGiftsFixture.h"
#include "engine/Log.h"
#include "profile/UserManager.h"
#include "rewards/AwardCatalogue.h"

namespace bonbon::testing {
namespace {

using profile::UserManager;
using rewards::AwardCatalogue;
using rewards::AwardCataloguePanel;

class AwardCatalogueTest : public DailyGiftsTest {
  protected:
    void SetUp() override { StartDailyGifts(); }
    void Wait(int seconds) { clock->AdvanceMillis(int64_t{seconds} * 1000); }
    int Stored() { return DataManager::Get().GetDBKey("db_AwardCatalogueNumber", -1); }
};

TEST_F(AwardCatalogueTest, TheNineGiftsComeInTurnEachLockingForItsOwnTime) {
    for (int k = 1; k <= 9; ++k) {
        const auto gift = AwardCatalogue::GiveNext();
        ASSERT_TRUE(gift) << "gift " << k;
        EXPECT_EQ(gift->number, k);
        EXPECT_EQ(UserManager::GetAdNeedTime(), k == 9 ? 5400 : 100 * k);
        EXPECT_FALSE(AwardCatalogue::GiveNext()) << "locked after gift " << k;
        Wait(UserManager::GetAdNeedTime());
    }
    EXPECT_EQ(Gold(), 10 * 45);
    EXPECT_EQ(AwardCatalogue::GiveNext()->number, 1);  // the cycle never ends
}

TEST_F(AwardCatalogueTest, AStoredNumberOutsideTheCycleStartsAtGiftOne) {
    const std::pair<int, int> cases[] = {{0, 1}, {3, 4}, {8, 9}, {9, 1}, {-4, 1}, {42, 1}};
    for (auto [stored, next] : cases)
        EXPECT_EQ(AwardCatalogue::NextGiftNumber(stored), next) << "stored " << stored;
    DataManager::Get().SaveDBKey("db_AwardCatalogueNumber", 42);
    EXPECT_EQ(AwardCatalogue::GiveNext()->number, 1);
    EXPECT_EQ(Stored(), 1);
}

TEST_F(AwardCatalogueTest, AClockSetBackLocksNoLongerThanTheGiftsOwnTime) {
    DataManager::Get().SaveDBKey("db_AwardCatalogueNumber", 2);
    ASSERT_EQ(AwardCatalogue::GiveNext()->number, 3);  // locks for 300 s
    clock->SetLocal({2026, 12, 24, 10, 0, 0});         // a day back
    EXPECT_EQ(UserManager::GetAdNeedTime(), 300);
    Wait(300);
    EXPECT_TRUE(AwardCatalogue::CanWatch());
    // A lock from a damaged profile with no gift given is capped at the table's longest.
    DataManager::Get().SaveDBKey("db_AwardCatalogueNumber", 0);
    profile::SaveTimestamp("db_AdPointTime", profile::Util::GetNowTime() + 999999);
    EXPECT_EQ(UserManager::GetAdNeedTime(), 5400);
}

TEST_F(AwardCatalogueTest, ARowThatPaysNothingGivesNothingAndKeepsTheCycle) {
    DataManager::Get().tables.dDataAwardCatalogue = ParseTable(
        "gifts,\nkey,icon,inumber1,spaceTime,\n1,6,lots,60,\n2,99,5,60,\n", "Data/AwardCatalogue");
    engine::LogCapture log;
    EXPECT_FALSE(AwardCatalogue::GiveNext());
    DataManager::Get().SaveDBKey("db_AwardCatalogueNumber", 1);
    EXPECT_FALSE(AwardCatalogue::GiveNext());  // item 99 pays nothing
    DataManager::Get().SaveDBKey("db_AwardCatalogueNumber", 4);
    EXPECT_FALSE(AwardCatalogue::GiveNext());  // no row 5
    EXPECT_EQ(Stored(), 4);
    EXPECT_EQ(DataManager::Get().GetDBKey("db_AdPointTime", 0), 0);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(log.Count("no gift given"), 3);
}

class AwardPanelTest : public AwardCatalogueTest {
  protected:
    void SetUp() override {
        AwardCatalogueTest::SetUp();
        OpenQuietMap();
    }
    AwardCataloguePanel& OpenCatalogue() {
        return OpenRewardPanel<AwardCataloguePanel>(UIPanelType::AwardCatalogue);
    }
};

TEST_F(AwardPanelTest, AWatchedVideoGivesTheMarkedGiftOnceAndLocksTheButton) {
    EXPECT_TRUE(Screen().GiftDot().Visible());
    AwardCataloguePanel& panel = OpenCatalogue();
    EXPECT_EQ(panel.MarkedGift(), 1);
    EXPECT_EQ(ShownText(&panel.Amount(9)), "x90");
    panel.OnWatch();
    panel.OnWatch();  // a second tap while the video plays starts nothing
    WatchToEnd();
    Steps(2);
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(panel.MarkedGift(), 2);
    EXPECT_FALSE(panel.WatchShown());
    EXPECT_EQ(ShownText(&panel.LockText()), "01:40");
    EXPECT_FALSE(Screen().GiftDot().Visible());
    panel.OnWatch();  // locked
    EXPECT_EQ(ads->ActiveVideo(), nullptr);
    Wait(100);
    Steps(2);
    EXPECT_TRUE(panel.WatchShown());
    EXPECT_TRUE(Screen().GiftDot().Visible());
}

TEST_F(AwardPanelTest, TheCountdownShowsTotalMinutes) {
    DataManager::Get().SaveDBKey("db_AwardCatalogueNumber", 8);
    AwardCataloguePanel& panel = OpenCatalogue();
    EXPECT_EQ(panel.MarkedGift(), 9);
    panel.OnWatch();
    WatchToEnd();
    Steps(2);
    EXPECT_EQ(ShownText(&panel.LockText()), "90:00");
    EXPECT_EQ(panel.MarkedGift(), 1);
}

TEST_F(AwardPanelTest, OnlyAVideoThePanelStartedAndFinishedUnlockedPays) {
    // A video of the same placement started elsewhere pays no gift here.
    AwardCataloguePanel& panel = OpenCatalogue();
    VideoScreen other("AdFree");
    ASSERT_TRUE(other.ShowVideo());
    WatchToEnd();
    Steps(1);
    EXPECT_EQ(Gold(), 0);
    // The clock set back while the panel's video plays: at its end the lock of the gift before
    // runs again, so it pays nothing.
    ASSERT_EQ(AwardCatalogue::GiveNext()->number, 1);
    Wait(400);
    Steps(2);
    panel.OnWatch();
    ASSERT_NE(ads->ActiveVideo(), nullptr);
    Wait(-350);
    WatchToEnd();
    Steps(1);
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(Stored(), 1);
    // A video whose panel closed before it ended pays nothing.
    Wait(350);
    Steps(2);
    panel.OnWatch();
    ui().ClosePanel();
    Seconds(1.0);
    WatchToEnd();
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(Stored(), 1);
}

// The shop's free-gold button shares the cycle and the lock: its video gives the next gift and
// closes the shop; the lock then shows on the catalogue.
TEST_F(AwardPanelTest, TheShopsFreeGoldGivesTheNextGiftAndSharesTheLock) {
    DataManager::Get().SaveDBKey("db_AwardCatalogueNumber", 8);
    auto& shop = OpenRewardPanel<BuyGoldPanel>(UIPanelType::BuyGold);
    ASSERT_TRUE(shop.FreeGoldShown());
    shop.ONN_FreeiMoneyBtn();
    shop.ONN_FreeiMoneyBtn();
    WatchToEnd();
    Seconds(1.0);
    EXPECT_EQ(Gold(), 90);
    EXPECT_EQ(TopKind(), UIPanelType::BuyGold);  // the gift shows over the shop a moment
    Seconds(BasePanel::kShowPropSeconds);
    EXPECT_EQ(Stored(), 9);
    EXPECT_EQ(ui().GetUICount(), 0);
    EXPECT_FALSE(Screen().GiftDot().Visible());
    AwardCataloguePanel& panel = OpenCatalogue();
    EXPECT_EQ(panel.MarkedGift(), 1);
    EXPECT_EQ(ShownText(&panel.LockText()), "90:00");
    ui().ClosePanel();
    Seconds(1.0);
    auto& locked = OpenRewardPanel<BuyGoldPanel>(UIPanelType::BuyGold);
    EXPECT_FALSE(locked.FreeGoldShown());
    EXPECT_EQ(ShownText(&locked.FreeGoldTime()), "90:00");
    locked.ONN_FreeiMoneyBtn();
    EXPECT_EQ(ads->ActiveVideo(), nullptr);
}

}  // namespace
}  // namespace bonbon::testing
