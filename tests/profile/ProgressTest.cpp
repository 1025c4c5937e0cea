// Level progress, the booster locks, and the shop's daily offers.
#include <set>

#include "core/DataTable.h"
#include "profile/DailyOffers.h"
#include "profile/ProfileFixture.h"
#include "profile/UserManager.h"

namespace bonbon::profile::testing {
namespace {

using UM = UserManager;

using ProgressTest = EconomyTest;

// A lower score is refused outright; a better one raises the stars but never lowers them, and the
// star total grows only by the gain. The saves here leave the total at 2, 2, 2 and then 3, not at
// the sum of the stars of the attempts.
TEST_F(ProgressTest, AWinKeepsTheBestScoreAndTheMostStars) {
    UM::BeginAttempt(1);
    UM::SetLevelStarAndScore(1, 2, 1500);
    EXPECT_EQ(UM::LevelScore(1), 1500);
    EXPECT_EQ(UM::LevelStars(1), 2);
    EXPECT_EQ(Key("DB_AllLevelStar"), 2);
    EXPECT_EQ(Key("DB_iNowPassLevelID"), 1);
    EXPECT_TRUE(dm().profile.OpenNewLevel);
    EXPECT_TRUE(dm().profile.bOpenNewLevel);
    // The first pass adds its two stars under "start" and one "pass". The whole map is compared
    // before the later reads through challenges[...], because those insert any key that is
    // missing.
    EXPECT_EQ(challenges, (std::map<std::string, int>{{"start", 2}, {"pass", 1}}));

    // A lower score changes nothing, even with more stars.
    dm().profile.OpenNewLevel = false;
    UM::SetLevelStarAndScore(1, 3, 1400);
    EXPECT_EQ(UM::LevelStars(1), 2);
    // The flag was cleared by hand above, so a refused save that raised it again would show here.
    EXPECT_FALSE(dm().profile.OpenNewLevel);
    // A better score with fewer stars keeps the stars already earned.
    UM::SetLevelStarAndScore(1, 1, 1550);
    EXPECT_EQ(UM::LevelScore(1), 1550);
    EXPECT_EQ(UM::LevelStars(1), 2);
    EXPECT_EQ(Key("DB_AllLevelStar"), 2);

    // Three stars: "pass3" once in the attempt though the save runs at the banner and at the end.
    UM::BeginAttempt(1);
    UM::SetLevelStarAndScore(1, 3, 1600);
    UM::SetLevelStarAndScore(1, 3, 4600);
    EXPECT_EQ(UM::LevelStars(1), 3);
    EXPECT_EQ(Key("DB_AllLevelStar"), 3);
    EXPECT_EQ(challenges["pass3"], 1);
    EXPECT_EQ(challenges["pass"], 1);
    // A new attempt lets "pass3" count again, although the level already holds three stars.
    UM::BeginAttempt(1);
    UM::SetLevelStarAndScore(1, 3, 5000);
    EXPECT_EQ(challenges["pass3"], 2);
}

TEST_F(ProgressTest, OddLevelsAndStarsAreRefusedOrClamped) {
    engine::LogCapture log;
    // Comparing the whole store shows that a refused save writes no key at all.
    const auto before = store_->values;
    UM::SetLevelStarAndScore(0, 3, 100);
    UM::SetLevelStarAndScore(664, 3, 100);
    EXPECT_EQ(store_->values, before);
    EXPECT_EQ(log.Count("outside 1..663"), 2);

    // Nine stars are cut to 3 and, further down, -2 is raised to 0, so the total only takes values
    // a level can really give.
    UM::SetLevelStarAndScore(663, 9, 100);
    EXPECT_EQ(UM::LevelStars(663), 3);
    EXPECT_EQ(Key("DB_AllLevelStar"), 3);
    EXPECT_FALSE(dm().profile.bOpenNewLevel);  // the last level opens nothing
    UM::SetLevelStarAndScore(12, -2, 100);
    EXPECT_EQ(UM::LevelStars(12), 0);
    EXPECT_EQ(Key("DB_iNowPassLevelID"), 663);  // an older level does not lower it
}

TEST_F(ProgressTest, BoostersUnlockByTheHighestLevelPassed) {
    // A flag of 1 means locked and 0 means open. All start at 1, so each 0 found below must have
    // been written by initOpenSkill.
    for (int flag : {1, 2, 3, 4, 5, 9, 10, 11})
        dm().SaveDBKey("DB_SkillOpen_" + std::to_string(flag), 1);
    dm().SaveDBKey("DB_iNowPassLevelID", 12);
    UM::initOpenSkill();
    for (int flag : {1, 4, 9, 3, 2})
        EXPECT_EQ(Key("DB_SkillOpen_" + std::to_string(flag)), 0) << flag;
    for (int flag : {10, 5, 11})
        EXPECT_EQ(Key("DB_SkillOpen_" + std::to_string(flag)), 1) << flag;
    EXPECT_FALSE(UM::IsSkillLocked(Put_SkillType::play1));
    EXPECT_TRUE(UM::IsSkillLocked(Put_SkillType::play2));
    EXPECT_EQ(UM::UnlockLevel(Put_SkillType::play2), 13);

    // The win sequence presents the cream at 14, the map the second pre-level booster at 13.
    UM::SetLevelStarAndScore(13, 1, 10);
    // Each call presents only its own boosters: at 13 open_skill finds nothing and leaves the new
    // one to OpenSkillForMap. Both return true once and then false, and FreeDropsID holds the flag
    // number of the booster just presented.
    EXPECT_FALSE(UM::open_skill());
    EXPECT_TRUE(UM::OpenSkillForMap());
    EXPECT_EQ(dm().profile.FreeDropsID, 10);
    EXPECT_FALSE(UM::OpenSkillForMap());
    UM::SetLevelStarAndScore(14, 1, 10);
    EXPECT_TRUE(UM::open_skill());
    EXPECT_EQ(dm().profile.FreeDropsID, 5);
    EXPECT_FALSE(UM::IsSkillLocked(Put_SkillType::skill_cream));
    EXPECT_FALSE(UM::open_skill());
}

class DailyOffersTest : public ProfileTest {
  protected:
    // Eight rows for six slots, so a draw has to leave two out. In rows 1 to 7 the gold column,
    // the reduced price, is below the price column, so a test can tell which was charged. Row 8
    // cannot be bought for gold.
    DailyOffers Shop() {
        return DailyOffers(
            ParseTable("note\n"
                       "key,btype,iCount,iconid,price,gold,bname,intro,\n"
                       "1,1,3,1,60,45,n1,i1,\n"
                       "2,1,3,2,30,20,n2,i2,\n"
                       "3,1,3,3,90,70,n3,i3,\n"
                       "4,1,3,4,150,120,n4,i4,\n"
                       "5,1,3,5,130,100,n5,i5,\n"
                       "6,1,2,9,50,35,n6,i6,\n"
                       "7,1,2,10,50,35,n7,i7,\n"
                       "8,0,1,8,0,0,n8,i8,\n",
                       "Data/BuyDaoJuGoogle"));
    }
    void Day(int year, int month, int day) { clock_->SetLocal({year, month, day, 10, 0, 0}); }
};

TEST_F(DailyOffersTest, TheListStaysForTheDayAndIsDrawnAnewOnAnotherDate) {
    Day(2024, 1, 5);
    DailyOffers shop = Shop();
    const std::vector<int> first = shop.TodaysOffers();
    // Fatal on failure, since the code below indexes into the list.
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 6u);
    EXPECT_EQ(shop.TodaysOffers(), first);
    // This key holds only the day of the month, so it would read 5 again on 5 February; the full
    // date in DB_BuyInitDay tells the two apart.
    EXPECT_EQ(dm().GetDBKey("DB_BuyInit", 0), 5);

    // A sold offer is gone; selling it twice buys nothing.
    const int row = first[0] != 8 ? first[0] : first[1];
    const ShopItem item = *shop.Item(row);
    dm().SaveDBKey("db_gold", 1000);
    EXPECT_EQ(shop.BuyOffer(row), DailyOffers::Buy::Bought);
    // Only the first offer of the day is reduced. If row 1 is drawn first, 1000 - 45 leaves 955;
    // if row 8 is first and row 1 second, the full price applies and 940 is left.
    EXPECT_EQ(UM::getGold(), 1000 - (row == first[0] ? item.reducedPrice : item.price));
    const auto sold = store_->values;
    EXPECT_EQ(shop.BuyOffer(row), DailyOffers::Buy::Sold);
    EXPECT_EQ(store_->values, sold);
    EXPECT_EQ(shop.TodaysOffers().size(), 5u);

    // The same day of the next month is another date: a fresh list of six.
    Day(2024, 2, 5);
    EXPECT_EQ(shop.TodaysOffers().size(), 6u);
    EXPECT_EQ(dm().GetDBKey("DB_BuyInitDay", ""), "20240205");
}

TEST_F(DailyOffersTest, AnOfferIsPaidOnlyWithEnoughGoldAndOnlyForGold) {
    Day(2024, 3, 1);
    DailyOffers shop = Shop();
    // Writes the six slots by hand and then stamps them with today's date, so the shop takes them
    // as already drawn instead of drawing at random. Rows 1 and 7 are left out.
    for (int slot = 0; slot < 6; ++slot)
        dm().SaveDBKey("DB_BuyInitlist" + std::to_string(slot),
                       std::vector{2, 8, 3, 4, 5, 6}[slot]);
    dm().SaveDBKey("DB_BuyInitDay", "20240301");
    // One gold short of the full price of row 3.
    dm().SaveDBKey("db_gold", 89);
    const auto before = store_->values;
    EXPECT_EQ(shop.BuyOffer(3), DailyOffers::Buy::NotEnoughGold);
    EXPECT_EQ(shop.BuyOffer(8), DailyOffers::Buy::NotForGold);
    EXPECT_EQ(shop.BuyOffer(1), DailyOffers::Buy::Sold);  // not on today's list
    EXPECT_EQ(store_->values, before);

    EXPECT_EQ(DailyOffers::Price(*shop.Item(2)), 20);  // the first offer of the day
    EXPECT_EQ(DailyOffers::Price(*shop.Item(3)), 90);
    // Exactly the price is enough: 90 - 90 leaves 0.
    dm().SaveDBKey("db_gold", 90);
    EXPECT_EQ(shop.BuyOffer(3), DailyOffers::Buy::Bought);
    EXPECT_EQ(UM::getGold(), 0);
    EXPECT_EQ(UM::getSkill(Put_SkillType::skill_brush), 3);
    // The sold row leaves the list and the others keep their order.
    EXPECT_EQ(shop.TodaysOffers(), (std::vector<int>{2, 8, 4, 5, 6}));
}

}  // namespace
}  // namespace bonbon::profile::testing
