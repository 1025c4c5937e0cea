// The purchase panels: each buys at most once, with exactly its price, and a refusal changes
// nothing but opens the gold shop or says why.
#include <gtest/gtest.h>

#include "AttemptPanelFixture.h"
#include "engine/Log.h"
#include "profile/InitGame.h"
#include "profile/UserManager.h"
#include "shell/BuyGoldPanel.h"
#include "shell/BuyLivesPanel.h"
#include "shell/BuySkillPanel.h"
#include "shell/HouseAdService.h"
#include "shell/ReadBuyPanel.h"
#include "shell/ServicesState.h"
#include "shell/ShellLayouts.h"
#include "shell/ShellState.h"
#include "shell/ShopPictures.h"

namespace bonbon::testing {
namespace {

using profile::UserManager;

class PurchasePanelTest : public AttemptPanelTest {
  protected:
    int Key(const char* key) { return DataManager::Get().GetDBKey(key, 0); }
    void Set(const char* key, int value) { DataManager::Get().SaveDBKey(key, value); }
    void NoLives() {
        Set("DB_LoveCount", 0);
        Set("DB_FullLoveTime", Now() + 9000);
    }
    template <class Panel>
    Panel* Open(UIPanelType kind) {
        ui().OpenPanel(kind);
        Seconds(1.0);
        return dynamic_cast<Panel*>(Top());
    }

    std::shared_ptr<engine::TestClock> clock;
};

// (The map's test checks that a start without a life opens the refill.)
TEST_F(PurchasePanelTest, TheRefillBuysOnce) {
    Set("DB_iNowPassLevelID", 5);
    Set("db_gold", 60);
    NoLives();
    Open<BuyLivesPanel>(UIPanelType::BuyLives);
    ASSERT_EQ(ui().GetUICount(), 1);
    ASSERT_EQ(TopKind(), UIPanelType::BuyLives);

    auto* refill = dynamic_cast<BuyLivesPanel*>(Top());
    refill->OnBuy();
    refill->OnBuy();  // a double tap buys once
    EXPECT_EQ(UserManager::getGold(), 0);
    EXPECT_EQ(UserManager::getPower(), 5);
    EXPECT_EQ(Key("db_UseGoldCount"), 1);
    Seconds(1.5);
    EXPECT_EQ(ui().GetUICount(), 0);  // it closed itself
    EXPECT_TRUE(UserManager::CanStartLevel());
}

TEST_F(PurchasePanelTest, TheRefillShortOfGoldOpensTheShopAndTakesNothing) {
    Set("db_gold", 59);
    NoLives();
    auto* refill = Open<BuyLivesPanel>(UIPanelType::BuyLives);
    ASSERT_NE(refill, nullptr);
    refill->OnBuy();
    EXPECT_EQ(TopKind(), UIPanelType::BuyGold);
    EXPECT_EQ(UserManager::getGold(), 59);
    EXPECT_EQ(Key("DB_LoveCount"), 0);
    EXPECT_EQ(Key("DB_FullLoveTime"), Now() + 9000);
    ui().ClosePanel();
    Seconds(1.5);
    EXPECT_EQ(ui().GetUICount(), 0);  // back on top, the refill has done its part
}

// Full lives: the refill says so and closes itself later; a panel opened above it meanwhile
// stays open.
TEST_F(PurchasePanelTest, TheRefillsDelayedCloseClosesOnlyItself) {
    Set("db_gold", 500);
    auto* refill = Open<BuyLivesPanel>(UIPanelType::BuyLives);
    ASSERT_NE(refill, nullptr);
    refill->OnBuy();
    EXPECT_EQ(UserManager::getGold(), 500);
    ui().OpenPanel(UIPanelType::Setting);
    Seconds(2.0);
    ASSERT_EQ(ui().GetUICount(), 2);
    EXPECT_EQ(TopKind(), UIPanelType::Setting);
}

// The free life comes from the completed video only: a video closed early pays nothing, and one
// watched to the end pays one life once.
TEST_F(PurchasePanelTest, TheFreeLifeIsPaidOnlyByACompletedVideo) {
    Shell().flags.ChangeSceneType = EnumSceneType::LevelScene;
    auto house = std::make_unique<HouseAdService>();
    HouseAdService& ads = *house;
    Services().ads = std::move(house);
    Services().AttachVideos();
    NoLives();
    auto* refill = Open<BuyLivesPanel>(UIPanelType::BuyLives);
    ASSERT_NE(refill, nullptr);
    refill->OnFree();
    ads.CloseVideo();
    EXPECT_EQ(UserManager::getPower(), 0);
    refill->OnFree();
    for (int i = 0; i < 300; ++i)
        ads.Step();
    EXPECT_EQ(UserManager::getPower(), 1);
    ads.CloseVideo();
    refill->OnFree();
    for (int i = 0; i < 300; ++i)
        ads.Step();
    EXPECT_EQ(UserManager::getPower(), 1);  // once per panel
    ResetServices();
}

TEST_F(PurchasePanelTest, AGoldPackIsGrantedOnlyOnItsConfirmationAndFliesIn) {
    auto* shop = Open<BuyGoldPanel>(UIPanelType::BuyGold);
    ASSERT_NE(shop, nullptr);
    shop->OnPack(1);
    auto* confirm = dynamic_cast<ReadBuyPanel*>(Top());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(UserManager::getGold(), 0);  // never a silent grant
    engine::LogCapture log;
    confirm->OnBuy();
    confirm->OnBuy();
    EXPECT_EQ(UserManager::getGold(), 550);
    EXPECT_EQ(log.Count("desktop store: GoldPack_2 bought for 4.99, 550 gold granted"), 1);

    Seconds(2.5);  // the confirmation closes itself; back on top the shop's coins fly
    ASSERT_EQ(Top(), shop);
    EXPECT_EQ(shop->CoinsFlying(), 17);  // 550 gold: 17 coins of 32
    Seconds(3.0);
    EXPECT_EQ(shop->CoinsFlying(), 0);
    Seconds(1.0);
    EXPECT_EQ(UserManager::getGold(), 550);
}

TEST_F(PurchasePanelTest, AnOfferShortOfGoldSaysSoAndBuysNothing) {
    auto* shop = Open<BuyGoldPanel>(UIPanelType::BuyGold);
    ASSERT_NE(shop, nullptr);
    const int first = Key("DB_BuyInitlist0");
    ASSERT_NE(first, 0);
    ReadBuyPanel::choice = {false, first, 0};
    auto* confirm = Open<ReadBuyPanel>(UIPanelType::ReadBuy);
    ASSERT_NE(confirm, nullptr);
    confirm->OnBuy();
    EXPECT_EQ(Key("DB_BuyInitlist0"), first);
    EXPECT_EQ(Key("db_UseGoldCount"), 0);
    EXPECT_EQ(ui().GetUICount(), 2);  // the window stays for a second try
}

TEST_F(PurchasePanelTest, ThreeBoostersForExactlyTheirPriceOnce) {
    BuySkillPanel::kind = Put_SkillType::skill_xipai;
    Set("db_gold", 29);
    auto* buy = Open<BuySkillPanel>(UIPanelType::BuySkill);
    ASSERT_NE(buy, nullptr);
    buy->OnBuy();
    EXPECT_EQ(TopKind(), UIPanelType::BuyGold);
    EXPECT_EQ(UserManager::getSkill(Put_SkillType::skill_xipai), 0);
    EXPECT_EQ(UserManager::getGold(), 29);

    Set("db_gold", 30);
    ui().ClosePanel();
    Seconds(1.0);
    ASSERT_EQ(Top(), buy);
    buy->OnBuy();
    buy->OnBuy();
    EXPECT_EQ(UserManager::getSkill(Put_SkillType::skill_xipai), 3);
    EXPECT_EQ(UserManager::getGold(), 0);
    Seconds(3.0);
    EXPECT_EQ(ui().GetUICount(), 0);
}

TEST(ShopPictures, AnItemOutsideTheListHasNoPictureAndOneLine) {
    engine::ResetLogOnce();
    engine::LogCapture log;
    EXPECT_EQ(ItemPicture(3), "Pictures/booster/icon_brush");
    EXPECT_EQ(ItemPicture(11), "Pictures/shop/item_11");
    for (int id : {0, 12, -1, 12})
        EXPECT_EQ(ItemPicture(id), "") << id;
    EXPECT_EQ(log.Count("has no picture"), 3);
}

}  // namespace
}  // namespace bonbon::testing
