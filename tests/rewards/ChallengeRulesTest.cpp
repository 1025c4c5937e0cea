#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "profile/UserManager.h"
#include "rewards/ChallengeCounters.h"
#include "rewards/DailyChallenges.h"

namespace bonbon::testing {
namespace {

using profile::UserManager;
using rewards::DailyChallenges;
using rewards::SetChallenge;

// Two held challenges of one key (targets 10 and 5): the overflow of the first goes on to the
// second, so both advance, and neither passes its target.
TEST_F(RewardsTest, TwoChallengesOfOneKeyBothAdvance) {
    Challenges("6,killhong,10,6,20,\n9,killhong,5,6,20,\n7,killhuang,10,6,20,\n");
    struct Case {
        const char* name;
        int first, second, amount;
        int wantFirst, wantSecond;
    };
    for (const Case& c : std::vector<Case>{{"full first passes all on", 10, 2, 1, 10, 3},
                                           {"filling the first carries nothing", 9, 2, 1, 10, 2},
                                           {"the overflow goes on", 9, 2, 3, 10, 4},
                                           {"both full stay full", 10, 5, 4, 10, 5}}) {
        Hold(6, 7, 9);
        dm().SaveDBKey("6Challengekillhong", c.first);
        dm().SaveDBKey("9Challengekillhong", c.second);
        SetChallenge("killhong", c.amount);
        EXPECT_EQ(Key("6Challengekillhong"), c.wantFirst) << c.name;
        EXPECT_EQ(Key("9Challengekillhong"), c.wantSecond) << c.name;
        EXPECT_EQ(Key("7Challengekillhuang"), 0) << c.name;
    }
}

// A slot whose row is missing is empty: it counts nothing and is never complete; a target
// that is not a number counts nothing.
TEST_F(RewardsTest, ASlotWithoutItsRowIsEmpty) {
    Challenges("4,killhong,x,6,20,\n5,killhong,2,6,20,\n6,skill,3,6,20,\n");
    Hold(99, 4, 5);
    dm().SaveDBKey("99Challengekillhong", 50);
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i)
        SetChallenge("killhong", 1);
    EXPECT_EQ(Key("99Challengekillhong"), 50);
    EXPECT_EQ(Key("4Challengekillhong"), 0);
    EXPECT_EQ(Key("5Challengekillhong"), 2);  // never above its number
    EXPECT_FALSE(rewards::IsChallengeComplete(99));
    EXPECT_EQ(rewards::SlotChallenge(1), 0);
    EXPECT_EQ(log.Count("no row for challenge id 99"), 1);
    // A new challenge goes into the slot with the missing row.
    EXPECT_TRUE(DailyChallenges(dm().random).AddChallenge(false));
    EXPECT_EQ(Key("DB_ChallengeID1"), 6);
}

// The feature opens with challenge 1 on the first start; each later day adds one into a free
// slot, once; a clock set back to a day already marked adds nothing.
TEST_F(RewardsTest, OneNewChallengeADayWhateverTheClockDoes) {
    Challenges("1,pass,1,6,20,\n2,killhong,10,6,20,\n3,killhuang,10,6,20,\n4,skill,10,6,20,\n");
    DailyChallenges challenges(dm().random);
    challenges.CheckChallengeOpen("20261225");
    EXPECT_EQ(Key("DB_ChallengeOpen"), 1);
    EXPECT_EQ(Key("DB_ChallengeID1"), 1);
    EXPECT_EQ(Key("DB_ChallengeID2"), 0);
    challenges.CheckChallengeOpen("20261225");
    EXPECT_EQ(Key("DB_ChallengeID2"), 0);
    challenges.CheckChallengeOpen("20261226");
    const int second = Key("DB_ChallengeID2");
    EXPECT_GE(second, 2);
    challenges.CheckChallengeOpen("20261225");  // the clock set back
    challenges.CheckChallengeOpen("20261226");
    EXPECT_EQ(Key("DB_ChallengeID3"), 0);
    EXPECT_EQ(Key("DB_ChallengeID2"), second);
}

// A claim pays its rewards once, empties the slot, clears the counter, adds the day's challenge
// when the day has none yet, and never counts as gold spent.
TEST_F(RewardsTest, AClaimPaysOnceAndNeverCountsAsGoldSpent) {
    Challenges("2,pass,1,6|1,40|2,\n5,usegb,3,6,10,\n7,killhuang,10,6,20,\n");
    Hold(2, 5, 7);
    dm().SaveDBKey("2Challengepass", 1);
    dm().SaveDBKey("DB_OpenToDayUI20261226", 1);
    DailyChallenges challenges(dm().random);
    EXPECT_TRUE(challenges.Claim(3, "20261226").empty());  // not complete
    const auto paid = challenges.Claim(1, "20261226");
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(UserManager::getGold(), 40);
    EXPECT_EQ(UserManager::getSkill(Put_SkillType::skill_spoon), 2);
    EXPECT_EQ(Key("5Challengeusegb"), 0);
    EXPECT_EQ(Key("2Challengepass"), 0);
    EXPECT_EQ(Key("DB_ChallengeID1"), 0);  // the day had its challenge: the slot stays empty
    EXPECT_TRUE(challenges.Claim(1, "20261226").empty());
    EXPECT_EQ(UserManager::getGold(), 40);
}

TEST_F(RewardsTest, AClaimOnAnUnmarkedDayRefillsTheSlot) {
    Challenges("1,pass,1,6,40,\n5,usegb,3,6,10,\n7,killhuang,10,6,20,\n8,killlv,10,6,20,\n");
    Hold(1, 5, 7);
    dm().SaveDBKey("1Challengepass", 1);
    DailyChallenges challenges(dm().random);
    challenges.Claim(1, "20261226");
    EXPECT_EQ(Key("DB_ChallengeID1"), 8);
    EXPECT_EQ(Key("DB_OpenToDayUI20261226"), 1);
    dm().SaveDBKey("8Challengekilllv", 10);
    challenges.Claim(1, "20261226");  // the day is marked now: the slot stays empty
    EXPECT_EQ(Key("DB_ChallengeID1"), 0);
}

// The replace: once a day, for 10 gold counted as spent, by a row of another title key; with no
// such row it charges nothing; short of gold it charges nothing.
TEST_F(RewardsTest, AReplaceChargesOnlyWhenItReplaces) {
    Challenges("2,killhong,10,6,20,\n3,killhong,20,6,20,\n4,usegb,2,6,20,\n");
    Hold(2, 4);
    dm().SaveDBKey("2Challengekillhong", 3);
    UserManager::addGold(30);
    DailyChallenges challenges(dm().random);
    // Row 3 has the key of a held challenge, row 4 is held: nothing can replace.
    EXPECT_EQ(challenges.ReplaceChallenge(1, "20261225"), DailyChallenges::Replace::NoneEligible);
    EXPECT_EQ(UserManager::getGold(), 30);
    EXPECT_EQ(Key("DB_ChallengeRes20261225"), 0);

    Challenges("2,killhong,10,6,20,\n3,killhong,20,6,20,\n4,usegb,2,6,20,\n5,skill,9,6,20,\n");
    dm().SaveDBKey("db_gold", 9);
    EXPECT_EQ(challenges.ReplaceChallenge(1, "20261225"), DailyChallenges::Replace::NotEnoughGold);
    EXPECT_EQ(UserManager::getGold(), 9);
    dm().SaveDBKey("db_gold", 30);
    dm().SaveDBKey("5Challengeskill", 4);  // an old counter of the newcomer starts again
    EXPECT_EQ(challenges.ReplaceChallenge(1, "20261225"), DailyChallenges::Replace::Replaced);
    EXPECT_EQ(UserManager::getGold(), 20);
    EXPECT_EQ(Key("DB_ChallengeID1"), 5);
    EXPECT_EQ(Key("5Challengeskill"), 0);
    EXPECT_EQ(Key("2Challengekillhong"), 0);
    EXPECT_EQ(Key("4Challengeusegb"), 1);
    EXPECT_EQ(challenges.ReplaceChallenge(2, "20261225"), DailyChallenges::Replace::AlreadyUsed);
    EXPECT_EQ(UserManager::getGold(), 20);
}

}  // namespace
}  // namespace bonbon::testing
