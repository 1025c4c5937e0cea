/*
 * Checks the sign-in rules against a stored profile and a clock the tests move by hand. Opening
 * the calendar for a date gives the day on offer, and claiming that day pays its rewards and
 * records the claim in profile keys, which the next opening reads. The tests therefore alternate
 * opening, claiming and moving the clock, then compare gold and keys.
 */
#include <gtest/gtest.h>

#include "DailyGiftsFixture.h"
#include "engine/Log.h"
#include "rewards/SignIn.h"

namespace bonbon::testing {
namespace {

using rewards::SignIn;
using rewards::SignReward;

class SignInTest : public DailyGiftsTest {
  protected:
    void SetUp() override { StartDailyGifts(); }
    SignIn::Calendar Open() { return SignIn::Open(Today(), profile::Util::GetLast_Day()); }
    // Opens the calendar and claims the day it offers.
    std::vector<SignReward> OpenAndClaim() { return SignIn::Claim(Open().dayToClaim, Today()); }
};

TEST_F(SignInTest, ADayIsClaimedOnceAndOnlyAsTheNextOfTheRun) {
    EXPECT_EQ(Open().dayToClaim, 1);
    EXPECT_TRUE(SignIn::Claim(2, Today()).empty());  // not the next day of the run
    EXPECT_EQ(SignIn::Claim(1, Today()), (std::vector<SignReward>{{6, 10}}));
    // Neither day 1 again nor day 2 pays on a date that already has its claim, so the gold below
    // stays at 10.
    EXPECT_TRUE(SignIn::Claim(1, Today()).empty());
    EXPECT_TRUE(SignIn::Claim(2, Today()).empty());
    EXPECT_EQ(Gold(), 10);
    auto& dm = DataManager::Get();
    EXPECT_EQ(dm.GetDBKey("DB_GGQianDaoBooL" + Today(), 0), 1);
    EXPECT_EQ(dm.GetDBKey("DB_Sgin_" + Today(), 0), 1);
    EXPECT_EQ(dm.GetDBKey("DB_GGQianDaoCount", 0), 1);
    const SignIn::Calendar again = Open();
    EXPECT_TRUE(again.claimedToday);
    EXPECT_EQ(again.claimed, 1);
}

TEST_F(SignInTest, TheSeventhDayPaysItsBundleAndTheRunStartsAgain) {
    for (int day = 1; day <= 6; ++day) {
        ASSERT_EQ(OpenAndClaim().size(), 1u) << "day " << day;
        EXPECT_FALSE(Open().weekDone);
        NextDay();
    }
    EXPECT_EQ(Open().dayToClaim, 7);
    EXPECT_EQ(OpenAndClaim(), (std::vector<SignReward>{{6, 70}, {1, 2}, {7, 1}}));
    // The sum, 280, holds only if the profile starts without gold and each of the seven days pays
    // once.
    EXPECT_EQ(Gold(), 10 + 20 + 30 + 40 + 50 + 60 + 70);
    EXPECT_EQ(DataManager::Get().GetDBKey("skill_spoon", 0), 2);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_GGQianDaoCount", -1), 0);
    const SignIn::Calendar week = Open();  // the same day: the whole week shows claimed
    // The count stops at 6 even though seven days are claimed; weekDone stands for the seventh.
    EXPECT_EQ(week.claimed, 6);
    EXPECT_TRUE(week.weekDone);
    EXPECT_FALSE(week.canClaim);
    NextDay();
    EXPECT_EQ(Open().dayToClaim, 1);
}

struct RunCase {
    const char* name;
    std::vector<int> claimOn;  // days after the first on which a claim is made
    std::vector<int> openOn;   // later days on which the calendar is only opened
    int wantDay;               // the day offered at the last opening
};

class SignInRunTest : public SignInTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(SignInRunTest, TheRunBreaksOnADayWithoutAClaim) {
    const RunCase c = GetParam();
    int at = 0;
    // Turns a day counted from the first into a step from the current one: claims on 0, 1, 2 and
    // an opening on 4 move the clock by 0, 1, 1 and 2 days.
    const auto moveTo = [&](int day) {
        NextDay(day - at);
        at = day;
    };
    for (int day : c.claimOn) {
        moveTo(day);
        ASSERT_FALSE(OpenAndClaim().empty()) << "claim on day " << day;
    }
    SignIn::Calendar last;
    for (int day : c.openOn) {
        moveTo(day);
        // Only the last opening is checked; earlier ones are there for what they may leave in the
        // profile.
        last = Open();
    }
    EXPECT_EQ(last.dayToClaim, c.wantDay);
    EXPECT_FALSE(last.claimedToday);
}

// In the first case the claims on 0 and 1 take days 1 and 2, so the opening on 2 offers day 3. In
// the last, nothing is claimed on 3, so the opening on 4 offers day 1 again.
INSTANTIATE_TEST_SUITE_P(Cases, SignInRunTest,
                         ::testing::Values(RunCase{"NextDayGoesOn", {0, 1}, {2}, 3},
                                           RunCase{"ADayMissedBreaks", {0}, {2}, 1},
                                           RunCase{
                                               "OpenedWithoutClaimKeepsThenBreaks", {0}, {1, 2}, 1},
                                           RunCase{"OpenedWithoutClaimKeepsTheRun", {0}, {1}, 2},
                                           RunCase{"ClockTwoDaysForwardBreaks", {0, 1, 2}, {4}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignInTest, AClockSetBackNeverPaysAgain) {
    OpenAndClaim();  // 25 December, day 1
    NextDay();
    OpenAndClaim();  // 26 December, day 2
    const int gold = Gold();
    clock->SetLocal({2026, 12, 25, 12, 0, 0});  // a day already claimed
    EXPECT_TRUE(OpenAndClaim().empty());
    clock->SetLocal({2026, 12, 24, 12, 0, 0});  // a day before the last claim: never claimed
    EXPECT_FALSE(Open().claimedToday);
    EXPECT_TRUE(OpenAndClaim().empty());
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_GGQianDaoBooL20261224", 0), 0);
    EXPECT_EQ(Gold(), gold);
    // The 27th follows the last claim, on the 26th, so the openings on earlier dates must not have
    // broken the run.
    clock->SetLocal({2026, 12, 27, 9, 0, 0});  // back to the real days: the next day pays
    EXPECT_FALSE(OpenAndClaim().empty());
}

TEST_F(SignInTest, AProfileFromBeforeTheLastDayWasStoredKeepsItsRun) {
    auto& dm = DataManager::Get();
    dm.SaveDBKey("DB_GGQianDaoCount", 3);
    // Only the count and yesterday's claim flag are stored, without a last day; these must be
    // enough to offer day 4, and the claim then writes the last day.
    dm.SaveDBKey("DB_GGQianDaoBooL" + profile::Util::GetLast_Day(), 1);
    EXPECT_EQ(Open().dayToClaim, 4);
    EXPECT_EQ(OpenAndClaim(), (std::vector<SignReward>{{6, 40}}));
    EXPECT_EQ(dm.GetDBKey("DB_GGQianDaoLastDay", ""), Today());
}

TEST_F(SignInTest, ASeventhDayWithFewerRewardsPaysThosePresent) {
    // Icons and amounts pair up by position, 6 with 70 and 1 with 2, which leaves the third reward
    // absent.
    DataManager::Get().tables.dDataSign =
        ParseTable("sign-in,\nkey,icon,inumber1,\n7,6|1,70|2,\n", "Data/Sign");
    engine::LogCapture log;
    EXPECT_EQ(SignIn::Rewards(7), (std::vector<SignReward>{{6, 70}, {1, 2}}));
    EXPECT_EQ(log.Count("2 of 3 rewards"), 1);
    EXPECT_TRUE(SignIn::Rewards(1).empty());  // no row: nothing, logged
    EXPECT_EQ(log.Count("no row 1"), 1);
}

}  // namespace
}  // namespace bonbon::testing
