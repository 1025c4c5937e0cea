// Gold, boosters and their purchases: every spend is checked, atomic with what it buys, and a
// refusal changes nothing.
#include <filesystem>
#include <set>

#include "core/DataTable.h"
#include "engine/QueuedStore.h"
#include "engine/SqliteStore.h"
#include "profile/DailyOffers.h"
#include "profile/GoldCountUp.h"
#include "profile/ItemRewards.h"
#include "profile/ProfileFixture.h"
#include "profile/ProfileKeys.h"
#include "profile/UserManager.h"
#include "profile/Util.h"

namespace bonbon::profile::testing {
namespace {

using UM = UserManager;

class GoldTest : public EconomyTest {
  protected:
    std::string Day() { return Util::GetNowTime_Day(); }
};

// Each purchase with exactly its price succeeds and leaves 0 gold; one gold short it changes
// nothing in the profile at all.
struct PurchaseCase {
    const char* name;
    int price;
    bool (*buy)();
    int (*bought)();  // the count the purchase raises
    int gain;
};

class PurchaseTest : public GoldTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseTest, SucceedsWithExactlyThePriceAndChangesNothingWhenShort) {
    const PurchaseCase& c = GetParam();
    // One life left of five, the next in 1600 s.
    dm().SaveDBKey("DB_LoveCount", 1);
    dm().SaveDBKey("DB_FullLoveTime", static_cast<int>(Util::GetNowTime()) + 7000);
    dm().SaveDBKey("db_gold", c.price - 1);
    const auto before = store_->values;
    EXPECT_FALSE(c.buy());
    EXPECT_EQ(store_->values, before);
    EXPECT_TRUE(challenges.empty());

    dm().SaveDBKey("db_gold", c.price);
    const int had = c.bought();
    EXPECT_TRUE(c.buy());
    EXPECT_EQ(UM::getGold(), 0);
    EXPECT_EQ(c.bought(), had + c.gain);
    EXPECT_EQ(Key("FB_costcoin" + Day()), c.price);
    EXPECT_EQ(Key("db_UseGoldCount"), 1);
    EXPECT_EQ(challenges["usegb"], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Economy, PurchaseTest,
    ::testing::Values(PurchaseCase{"ThreeShuffles", 30,
                                   [] { return UM::buySkill(30, 3, Put_SkillType::skill_xipai); },
                                   [] { return UM::getSkill(Put_SkillType::skill_xipai); }, 3},
                      PurchaseCase{"ThreeColourBombs", 120,
                                   [] { return UM::buySkill(120, 3, Put_SkillType::play3); },
                                   [] { return UM::getSkill(Put_SkillType::play3); }, 3},
                      PurchaseCase{"TwoLives", 60, [] { return UM::buyPower(60, 2); },
                                   [] { return UM::getPower(); }, 2},
                      PurchaseCase{"Refill", 60,
                                   [] { return UM::BuyLivesRefill() == UM::Refill::Bought; },
                                   [] { return UM::getPower(); }, 4},
                      PurchaseCase{"ExtraMoves", 50, [] { return UM::buyMove(50); },
                                   [] { return UM::getPower(); }, 0}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return info.param.name; });

TEST_F(GoldTest, ABoosterPurchaseCountsTheDaysGainAndAFreeGrantIsNoSpending) {
    dm().SaveDBKey("db_gold", 30);
    ASSERT_TRUE(UM::buySkill(30, 3, Put_SkillType::skill_xipai));
    EXPECT_EQ(Key("Getskill_xipai" + Day()), 3);

    // A reward is a purchase for 0 gold: the boosters come, no spending is counted.
    EXPECT_TRUE(buyForID(4, 2));
    EXPECT_EQ(UM::getSkill(Put_SkillType::skill_dropper), 2);
    EXPECT_EQ(Key("db_UseGoldCount"), 1);
    EXPECT_EQ(challenges["usegb"], 1);
    EXPECT_EQ(Key("FB_costcoin" + Day()), 30);
}

TEST_F(GoldTest, SpendingABoosterNeverGoesBelowZero) {
    const auto before = store_->values;
    EXPECT_FALSE(UM::DelSkillConut(Put_SkillType::skill_brush));
    EXPECT_EQ(store_->values, before);

    UM::AddSkill(1, Put_SkillType::play1);
    EXPECT_TRUE(UM::DelSkillConut(Put_SkillType::play1));
    EXPECT_EQ(UM::getSkill(Put_SkillType::play1), 0);
    EXPECT_EQ(Key("UsePropCount"), 1);
    EXPECT_EQ(Key("play1" + Day()), 1);
    EXPECT_FALSE(UM::DelSkillConut(Put_SkillType::play1));
    EXPECT_EQ(Key("UsePropCount"), 1);
}

TEST_F(GoldTest, RewardIdsPayWhatTheyName) {
    EXPECT_TRUE(buyForID(12, 1));
    EXPECT_EQ(UM::getLove1(), 1);
    EXPECT_FALSE(SendRewardItem(12, 1));  // the map pays no life items
    EXPECT_FALSE(buyForID(6, 100));       // nor the shop gold
    EXPECT_EQ(UM::getGold(), 0);
    EXPECT_TRUE(SendRewardItem(6, 150));
    EXPECT_EQ(UM::getGold(), 150);
    EXPECT_EQ(Key("FB_getcoin" + Day()), 150);
    EXPECT_TRUE(buyForID(11, 2));
    EXPECT_EQ(UM::getSkill_play(3), 2);
    EXPECT_FALSE(buyForID(99, 1));
    EXPECT_EQ(UM::GetSkillCount(), "1#0|2#0|3#0|4#0|5#0|6#0|7#0|8#2");
}

// Every key the economy reads or writes is one of the master list, with the type it is stored as.
TEST_F(GoldTest, EveryKeyTheEconomyTouchesIsInTheMasterList) {
    UM::addGold(500);
    UM::buySkill(60, 3, Put_SkillType::skill_spoon);
    UM::DelSkillConut(Put_SkillType::play2);
    UM::AddSkill(1, Put_SkillType::play2);
    UM::DelSkillConut(Put_SkillType::play2);
    UM::BeginAttempt(7);
    UM::ReturnAttemptLife();
    UM::AddLoveInfinite(1);
    UM::AddLove1(1);
    UM::UseLifeItem(1);
    UM::BuyLivesRefill();
    UM::SetLevelStarAndScore(4, 3, 900);
    UM::initOpenSkill();
    UM::open_skill();
    UM::OpenSkillForMap();
    DailyOffers shop(
        ParseTable("note\nkey,btype,iCount,iconid,price,gold,bname,intro,\n"
                   "1,1,3,1,60,45,n,i,\n",
                   "Data/BuyDaoJuGoogle"));
    shop.BuyOffer(shop.TodaysOffers().front());
    std::set<std::string, std::less<>> touched = store_->reads;
    touched.insert(store_->writes.begin(), store_->writes.end());
    for (const std::string& key : touched) {
        const ProfileKey* entry = FindProfileKey(key);
        ASSERT_NE(entry, nullptr) << key;
        const auto& value = store_->values.find(key);
        if (value == store_->values.end()) continue;
        EXPECT_EQ(entry->type, value->second.index() == 2 ? KeyType::String : KeyType::Int) << key;
    }
}

TEST(GoldCountUp, CoinsAndStepsForEveryAmount) {
    struct Case {
        int amount, coins, step;
    };
    for (const Case& c : {Case{150, 10, 15}, Case{20, 5, 4}, Case{3, 5, 1}, Case{1500, 50, 30},
                          Case{0, 0, 0}, Case{-5, 0, 0}}) {
        const CoinFlightPlan plan = PlanCoinFlight(c.amount);
        EXPECT_EQ(plan.coins, c.coins) << c.amount;
        EXPECT_EQ(plan.step, c.step) << c.amount;
    }
    // A small amount used to step by 0 and never end; the last steps count in ones.
    GoldCountUp up(100, 103, PlanCoinFlight(3).step);
    int steps = 0;
    while (up.Next())
        ++steps;
    EXPECT_EQ(steps, 3);
    GoldCountUp big(0, 25, 10);
    std::vector<int> shown;
    while (big.Next())
        shown.push_back(big.Shown());
    EXPECT_EQ(shown, (std::vector<int>{10, 20, 21, 22, 23, 24, 25}));
    EXPECT_TRUE(GoldCountUp(50, 20, 5).Done());  // a lower balance is shown at once
}

// The player's real profile file: a purchase lands whole, and one whose grant fails takes no
// gold, in memory and in the file.
TEST_F(GoldTest, PurchasesOnARealProfileLandWholeOrNotAtAll) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bonbon_economy_" + std::to_string(::getpid()));
    std::filesystem::remove(path);
    auto open = [&] {
        auto file = engine::SqliteStore::Open(path.string(), *clock_);
        EXPECT_NE(file, nullptr);
        dm().store = std::make_unique<engine::QueuedStore>(std::move(file));
    };
    open();
    UM::addGold(100);
    EXPECT_TRUE(UM::buySkill(90, 3, Put_SkillType::skill_brush));
    EXPECT_THROW(UM::PayGold(10,
                             [] {
                                 UM::AddSkill(1, Put_SkillType::skill_spoon);
                                 throw std::runtime_error("grant failed");
                             }),
                 std::runtime_error);
    EXPECT_EQ(UM::getGold(), 10);
    EXPECT_EQ(UM::getSkill(Put_SkillType::skill_spoon), 0);
    dm().store.reset();

    open();
    EXPECT_EQ(UM::getGold(), 10);
    EXPECT_EQ(UM::getSkill(Put_SkillType::skill_brush), 3);
    EXPECT_EQ(UM::getSkill(Put_SkillType::skill_spoon), 0);
    dm().store.reset();
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace bonbon::profile::testing
