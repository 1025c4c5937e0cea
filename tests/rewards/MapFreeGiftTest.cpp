// The map's free-gift button with the award catalogue behind it, as the game wires them.
#include <gtest/gtest.h>

#include "../map/MapFixture.h"
#include "profile/UserManager.h"
#include "profile/Util.h"
#include "rewards/AwardCatalogue.h"
#include "shell/HouseAdService.h"
#include "shell/ServicesState.h"

namespace bonbon::testing {
namespace {

// The free gift (the award catalogue's gift 1: 10 gold, then a lock of 300 s) pays only for a
// video the map's button started, and only when the lock is over when the video ends.
TEST_F(MapTest, FreeGiftPaysOnlyWhenItsLockHasRunOutAtCompletion) {
    StartMap(30);
    // As the game wires it: the catalogue sits above the map.
    map::LevelSceneUI::GiveFreeGift = [] {
        return rewards::AwardCatalogue::GiveNext().has_value();
    };
    auto& dm = DataManager::Get();
    auto house = std::make_unique<HouseAdService>();
    HouseAdService& ads = *house;
    Services().ads = std::move(house);
    Services().AttachVideos();
    Shell().flags.ChangeSceneType = EnumSceneType::LevelScene;
    const auto watchToEnd = [&] {
        for (int i = 0; i < 300; ++i)
            ads.Step();
        ads.CloseVideo();
    };
    OpenMap();
    Seconds(1.0);
    ui().ClearUI();
    const int gold = profile::UserManager::getGold();
    ASSERT_TRUE(Screen().FreeGiftButton().GetNode().Visible());
    EXPECT_FALSE(Screen().FreeGiftLocked().GetNode().Visible());
    EXPECT_TRUE(Screen().FreeGiftButton().Interactable());

    // Started while open, but the lock began again before the end (the shop's video).
    Screen().OpenAdFree();
    EXPECT_EQ(Screen().FreeGiftVideo().indexads, 1);
    profile::SaveTimestamp("db_AdPointTime", profile::Util::GetNowTime() + 100);
    watchToEnd();
    EXPECT_EQ(profile::UserManager::getGold(), gold);
    EXPECT_EQ(dm.GetDBKey("db_AwardCatalogueNumber", 0), 0);

    // A tap under the lock only shows the countdown; the button opens one second after 00:00.
    Screen().OpenAdFree();
    EXPECT_FALSE(ads.ActiveVideo());
    EXPECT_TRUE(Screen().FreeGiftLocked().GetNode().Visible());
    EXPECT_EQ(Screen().FreeGiftTimer().GetText()->text, "01:40");
    clock->AdvanceMillis(100 * 1000);
    Seconds(1.0);
    EXPECT_EQ(Screen().FreeGiftTimer().GetText()->text, "00:00");
    EXPECT_FALSE(Screen().FreeGiftButton().GetNode().Visible());
    clock->AdvanceMillis(1000);
    Seconds(1.0);
    ASSERT_TRUE(Screen().FreeGiftButton().GetNode().Visible());

    // Watched to the end with the lock over: gift 1, once, and the lock of 300 s starts.
    Screen().OpenAdFree();
    Screen().OpenAdFree();  // a double tap starts one video
    watchToEnd();
    EXPECT_EQ(profile::UserManager::getGold(), gold + 10);
    EXPECT_EQ(dm.GetDBKey("db_AwardCatalogueNumber", 0), 1);
    EXPECT_EQ(Screen().GoldText().GetText()->text, std::to_string(gold + 10));
    EXPECT_TRUE(Screen().FreeGiftLocked().GetNode().Visible());
    EXPECT_EQ(Screen().FreeGiftTimer().GetText()->text, "05:00");

    // The clock set back an hour does not lock it for longer than gift 1's own 300 s.
    clock->AdvanceMillis(-3600 * 1000);
    EXPECT_EQ(profile::UserManager::GetAdNeedTime(), 300);

    // The hour after gift 9 reads in total minutes, not the minute of the hour.
    dm.SaveDBKey("db_AwardCatalogueNumber", 9);
    profile::UserManager::SetAdCoolingTime();
    Screen().LoadAdNeedTime();
    EXPECT_EQ(Screen().FreeGiftTimer().GetText()->text, "60:00");
}

}  // namespace
}  // namespace bonbon::testing
