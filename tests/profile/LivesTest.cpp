// Lives: the regeneration step, the attempt's stake, infinite lives and the clock moved back.
#include "profile/LivesText.h"
#include "profile/ProfileFixture.h"
#include "profile/UserManager.h"
#include "profile/Util.h"

namespace bonbon::profile::testing {
namespace {

using UM = UserManager;

class LivesTest : public EconomyTest {
  protected:
    int Now() { return static_cast<int>(Util::GetNowTime()); }
    void Lives(int count, int fullIn) {
        dm().SaveDBKey("DB_LoveCount", count);
        dm().SaveDBKey("DB_FullLoveTime", fullIn == 0 ? 0 : Now() + fullIn);
    }
    int FullIn() {
        const int full = dm().GetDBKey("DB_FullLoveTime", 0);
        return full == 0 ? 0 : full - Now();
    }
    void Wait(int seconds) { clock_->AdvanceMillis(int64_t{seconds} * 1000); }
};

TEST_F(LivesTest, TheRegenerationStepCountsFromTheFullTime) {
    struct Case {
        const char* name;
        int lives, fullIn;
        int expectLives, expectNext, expectFullIn;
    };
    const Case cases[] = {
        {"new profile fills", 0, 0, 5, 0, 0},
        {"two missing", 3, 2000, 3, 200, 2000},
        {"no full time fills", 3, 0, 5, 0, 0},
        {"one missing, exactly one period", 0, 1800, 4, 1800, 1800},
        {"above the maximum stays", 9, 600, 9, 0, 0},
        // The clock was set back a day: the wait is a full refill, not a negative count.
        {"clock moved back", 2, 86400 + 5000, 0, 1800, 9000},
    };
    for (const Case& c : cases) {
        Lives(c.lives, c.fullIn);
        EXPECT_EQ(UM::CalcTime(), c.expectNext) << c.name;
        EXPECT_EQ(UM::getPower(), c.expectLives) << c.name;
        EXPECT_EQ(FullIn(), c.expectFullIn) << c.name;
    }
    // F = now exactly: one short with no time left; a second later full.
    dm().SaveDBKey("DB_LoveCount", 2);
    dm().SaveDBKey("DB_FullLoveTime", Now());
    UM::CalcTime();
    EXPECT_EQ(UM::getPower(), 4);
    Wait(1);
    UM::CalcTime();
    EXPECT_EQ(UM::getPower(), 5);
    EXPECT_EQ(FormatLifeTime(200), "03:20");
}

// The attempt's stake: a lost attempt keeps the life it took and the timer runs; a won one gives
// it back; with the last life spent the next start is refused.
TEST_F(LivesTest, AnAttemptStakesALifeThatAWinGivesBack) {
    Lives(5, 0);
    UM::BeginAttempt(5);  // lost
    EXPECT_EQ(UM::getPower(), 4);
    EXPECT_EQ(UM::CalcTime(), 1800);
    Wait(300);
    UM::BeginAttempt(5);  // won
    EXPECT_EQ(UM::getPower(), 3);
    UM::ReturnAttemptLife();
    UM::ReturnAttemptLife();  // once only
    EXPECT_EQ(UM::getPower(), 4);
    EXPECT_EQ(UM::CalcTime(), 1500);
    Wait(1501);
    UM::CalcTime();
    EXPECT_EQ(UM::getPower(), 5);

    Lives(1, 1800 * 4);
    ASSERT_TRUE(UM::CanStartLevel());
    UM::BeginAttempt(9);
    EXPECT_EQ(UM::getPower(), 0);
    EXPECT_FALSE(UM::CanStartLevel());
    UM::BeginAttempt(9);  // never below 0, and nothing to give back
    EXPECT_EQ(UM::getPower(), 0);
    UM::ReturnAttemptLife();
    EXPECT_EQ(UM::getPower(), 0);
}

TEST_F(LivesTest, FreeAttemptsTakeNothing) {
    for (int level : {1, 2, 0, -3}) {
        Lives(5, 0);
        UM::BeginAttempt(level);
        EXPECT_EQ(UM::getPower(), 5) << level;
        UM::ReturnAttemptLife();
        EXPECT_EQ(UM::getPower(), 5) << level;
    }
    Lives(3, 4000);
    UM::AddLoveInfinite(1);
    EXPECT_EQ(UM::getPower(), 5);  // infinite lives fill the count
    UM::BeginAttempt(50);
    EXPECT_EQ(UM::getPower(), 5);
}

TEST_F(LivesTest, AddingLivesMovesTheFullTimeAndNeverWraps) {
    Lives(4, 600);
    UM::addPower(5);
    EXPECT_EQ(UM::getPower(), 9);
    UM::CalcTime();
    EXPECT_EQ(UM::getPower(), 9);
    EXPECT_EQ(FullIn(), 0);

    Lives(1, 7000);
    UM::addPower(2);
    EXPECT_EQ(UM::getPower(), 3);
    EXPECT_EQ(FullIn(), 7000 - 3600);
    UM::addPower(0);
    UM::addPower(-4);
    EXPECT_EQ(UM::getPower(), 3);
}

TEST_F(LivesTest, InfiniteLivesExtendAndSurviveAClockSetBack) {
    UM::AddLoveInfinite(0.5f);
    EXPECT_EQ(UM::getLoveInfinite(), 1800);
    Wait(1800);
    EXPECT_EQ(UM::getLoveInfinite(), 0);
    UM::AddLoveInfinite(2.9f);
    EXPECT_EQ(UM::getLoveInfinite(), 7200);
    Wait(7200 - 600);
    UM::AddLoveInfinite(1);
    EXPECT_EQ(UM::getLoveInfinite(), 4200);

    // Set back by a week, the period keeps no more than it was granted.
    Wait(-7 * 86400);
    EXPECT_EQ(UM::getLoveInfinite(), 4200);
    EXPECT_EQ(FormatInfiniteTime(30 * 3600), "30:00:00");
    EXPECT_EQ(FormatInfiniteTime(3599), "00:59:59");
}

TEST_F(LivesTest, TheRefillIsRefusedWhenFullAndALifeItemGoesBeforeItsLives) {
    dm().SaveDBKey("db_gold", 500);
    Lives(5, 0);
    const auto before = store_->values;
    EXPECT_EQ(UM::BuyLivesRefill(), UM::Refill::Full);
    EXPECT_EQ(store_->values, before);

    EXPECT_FALSE(UM::UseLifeItem(5));
    EXPECT_EQ(store_->values, before);
    UM::AddLove5(1);
    Lives(0, 9000);
    EXPECT_TRUE(UM::UseLifeItem(5));
    EXPECT_EQ(UM::getLove5(), 0);
    EXPECT_EQ(UM::getPower(), 5);
    EXPECT_FALSE(UM::UseLifeItem(5));
    EXPECT_EQ(UM::getPower(), 5);

    Lives(2, 5000);
    EXPECT_EQ(UM::BuyLivesRefill(), UM::Refill::Bought);
    EXPECT_EQ(UM::getPower(), 5);
    EXPECT_EQ(UM::getGold(), 440);
    EXPECT_EQ(dm().GetDBKey("DB_FirstBuyPower" + Util::GetNowTime_Day(), 0), 1);
}

}  // namespace
}  // namespace bonbon::profile::testing
