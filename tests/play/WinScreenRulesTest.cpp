// The win screen's rules: first-time star gold, the video bonus paid once per level and only from
// the screen's own video, and Next and Exit accepted once.
#include "play/WinScreenRules.h"

#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "profile/UserManager.h"

namespace bonbon::testing {
namespace {

using profile::UserManager;

class WinScreenRulesTest : public ::testing::Test {
  protected:
    // The Reset before each test gives it a fresh profile, so gold counts from 0 and no level has
    // stars yet; wins inside one test share that profile.
    void SetUp() override { DataManager::Reset(BONBON_DATA_DIR, 1); }
};

TEST_F(WinScreenRulesTest, EachStarPaysOneGoldTheFirstTimeItIsEarned) {
    struct Win {
        int stars, paid;
        const char* text;
    };
    // One level won again and again: 0 stars, 1 star, 3 stars, 2 and 3 stars once more.
    int gold = 0;
    // A win pays only for stars above the level's best so far: 1 star pays 1, then 3 stars pay 3 -
    // 1 = 2, and the later 2 and 3 pay nothing. The 7 pays nothing either, so stars count up to
    // three, and gold ends at 3.
    for (const Win& win : {Win{0, 0, ""}, Win{1, 1, "+1"}, Win{3, 2, "+2"}, Win{2, 0, ""},
                           Win{3, 0, ""}, Win{7, 0, ""}}) {
        WinScreenRules screen(40, win.stars);
        EXPECT_EQ(screen.PayStarGold(), win.paid) << win.stars;
        EXPECT_EQ(screen.PayStarGold(), 0) << "paid twice";
        EXPECT_EQ(screen.GoldText(), win.text) << win.stars;
        gold += win.paid;
        EXPECT_EQ(UserManager::getGold(), gold) << win.stars;
    }
    EXPECT_EQ(WinScreenRules(41, 3).PayStarGold(), 3) << "another level pays its own";
}

TEST_F(WinScreenRulesTest, VideoBonusPaysFiveGoldOncePerLevelFromItsOwnVideo) {
    WinScreenRules screen(40, 2);
    screen.PayStarGold();
    EXPECT_FALSE(screen.OnVideoCompleted()) << "a video this screen never started";
    EXPECT_FALSE(screen.VideoButtonShown(/*dispatcher=*/false));
    EXPECT_FALSE(screen.StartVideo(/*videoReady=*/false));
    ASSERT_TRUE(screen.StartVideo(true));
    EXPECT_TRUE(screen.OnVideoCompleted());
    EXPECT_FALSE(screen.OnVideoCompleted());
    // The bonus of 5 joins the 2 star gold already paid, and the text shows their sum.
    EXPECT_EQ(UserManager::getGold(), 2 + 5);
    EXPECT_EQ(screen.GoldText(), "+ 7");
    EXPECT_FALSE(screen.VideoButtonShown(true));

    // The level won again: no star gold, bonus taken: no button; with new star gold: shown but
    // not usable.
    WinScreenRules again(40, 2);
    again.PayStarGold();
    EXPECT_FALSE(again.VideoButtonShown(true));
    // The best was 2 stars, so this win pays 1 and gold goes from 7 to 8. The refused video must
    // leave it there.
    WinScreenRules better(40, 3);
    better.PayStarGold();
    EXPECT_TRUE(better.VideoButtonShown(true));
    EXPECT_FALSE(better.VideoButtonUsable(true));
    EXPECT_FALSE(better.StartVideo(true));
    EXPECT_EQ(UserManager::getGold(), 8);
}

TEST_F(WinScreenRulesTest, NextAndExitLeadOnOnceBetweenThem) {
    using D = WinScreenRules::Destination;
    struct Case {
        int level;
        bool next;
        D where;
    };
    // Next goes on to a level from 1 and 2 but to the map from 3, while Exit goes to the map even
    // from level 1.
    for (const Case& c : {Case{1, true, D::NextLevel}, Case{2, true, D::NextLevel},
                          Case{3, true, D::Map}, Case{0, true, D::NextLevel},
                          Case{1, false, D::Map}}) {
        WinScreenRules screen(c.level, 1);
        // Starting the video first means the refusal below comes from leaving the screen, not from
        // a video that never ran.
        ASSERT_TRUE(screen.StartVideo(true));
        EXPECT_EQ(c.next ? screen.Next(1000) : screen.Exit(1000), c.where) << c.level;
        EXPECT_EQ(screen.Next(1000), D::None);
        EXPECT_EQ(screen.Exit(1000), D::None);
        EXPECT_FALSE(screen.OnVideoCompleted()) << "a video ending after the screen was left";
    }
    EXPECT_EQ(WinScreenRules(0, 1).NextLevelNumber(), 2) << "level 0 is read as 1";
}

TEST_F(WinScreenRulesTest, InterstitialPacingPassesEveryTwoMinutesAndAfterAClockSetBack) {
    DataManager& dm = DataManager::Get();
    dm.profile.iNowPassLevelID = 11;
    struct Press {
        int64_t now, stored;
    };
    // Traced in seconds: 1119 is 119 after the stored 1000 and keeps it, 1120 is 120 after and
    // replaces it, and 500 lies before 1120, so it is stored too. Each press needs a new screen
    // because one screen accepts a single exit.
    for (const Press& p :
         {Press{1000, 1000}, Press{1119, 1000}, Press{1120, 1120}, Press{500, 500}}) {
        WinScreenRules(20, 1).Exit(p.now);
        EXPECT_EQ(dm.GetDBKey("DB_PayWinInterstitialLastTime", 0), p.stored) << p.now;
    }
}

}  // namespace
}  // namespace bonbon::testing
