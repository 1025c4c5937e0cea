#include <set>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "profile/UserManager.h"
#include "rewards/LotteryWheel.h"

namespace bonbon::testing {
namespace {

using profile::UserManager;
using rewards::LotteryWheel;

constexpr const char* kDay = "20261225";

// Eight draws of one day win the eight slots once each; the ninth starts a new cycle.
TEST_F(RewardsTest, ACycleWinsEachSlotOnce) {
    LotteryWheel wheel(kDay, dm().random);
    std::set<int> won;
    for (int draw = 0; draw < 8; ++draw)
        won.insert(wheel.DrawSlot([&] { return wheel.RandomQuanzhong(draw % 5); }));
    EXPECT_EQ(won.size(), 8u);
    EXPECT_EQ(wheel.WonInCycle().size(), 8u);
    wheel.DrawSlot([&] { return wheel.RandomQuanzhong(0); });
    EXPECT_EQ(wheel.WonInCycle().size(), 1u);
}

// A redraw that never finds a free slot stops after its cap with the first slot not yet won.
TEST_F(RewardsTest, TheRedrawLoopIsCapped) {
    dm().SaveDBKey(std::string("DB_ZhuanpanOldData") + kDay, "0,1,3");
    LotteryWheel wheel(kDay, dm().random);
    int attempts = 0;
    engine::LogCapture log;
    EXPECT_EQ(wheel.DrawSlot([&] { return ++attempts, -1; }), 2);
    EXPECT_EQ(attempts, LotteryWheel::kMaxTries);
    EXPECT_EQ(wheel.WonInCycle(), (std::vector<int>{0, 1, 3, 2}));
    EXPECT_EQ(log.Count("Lottery: no slot after 1000 draws; slot 3 taken"), 1);
}

// Weights below 0 count as 0: every slot can still be drawn (a negative total would give one
// slot every time).
TEST_F(RewardsTest, NegativeWeightsCountAsZero) {
    dm().tables.dDataZhuanpan = ParseTable(
        "wheel\nkey,icon,inumber,imax0,imax1,\n1,6,20,0,-50,\n2,1,1,0,-50,\n3,6,50,0,-50,\n"
        "4,2,1,0,-50,\n5,7,1,0,-50,\n6,3,1,0,-50,\n7,8,1,0,-50,\n8,6,200,0,-50,\n",
        "Data/zhuanpan");
    LotteryWheel wheel(kDay, dm().random);
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        dm().SaveDBKey(std::string("DB_ZhuanpanOldData") + kDay, "");
        seen.insert(wheel.RandomQuanzhong(1));
    }
    EXPECT_GE(seen.size(), 5u);
    EXPECT_EQ(seen.count(-1), 0u);
}

// A stored arrangement that is not eight distinct prizes is rebuilt; a good one is kept.
TEST_F(RewardsTest, ABadArrangementIsRebuilt) {
    const std::string key = std::string("DB_ZhuanpansResultList") + kDay;
    for (const char* stored :
         {"1,1,2,3,4,5,6,7,", "1,2,3", "1,2,3,4,5,6,7,x,", "0,1,2,3,4,5,6,7,"}) {
        dm().SaveDBKey(key, stored);
        LotteryWheel wheel(kDay, dm().random);
        std::set<int> rows;
        for (int slot = 1; slot <= 8; ++slot)
            rows.insert(wheel.GetZPIndex(slot));
        EXPECT_EQ(rows, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8})) << stored;
        EXPECT_NE(dm().GetDBKey(key, ""), stored);
    }
    dm().SaveDBKey(key, "3,7,1,8,2,5,4,6,");
    LotteryWheel wheel(kDay, dm().random);
    EXPECT_EQ(wheel.GetZPIndex(1), 3);
    EXPECT_EQ(wheel.GetZPIndex(8), 6);
}

// A gold draw is recorded in the transaction that takes the gold, and refused while a paid
// draw waits; short of gold nothing changes.
TEST_F(RewardsTest, AGoldDrawIsRecordedWithItsGoldAndNeverTwice) {
    LotteryWheel wheel(kDay, dm().random);
    dm().SaveDBKey("db_gold", 49);
    EXPECT_EQ(wheel.BuyDraw(), LotteryWheel::Purchase::NotEnoughGold);
    EXPECT_EQ(Key("DB_Lottey_ChargesPaid"), 0);
    EXPECT_EQ(UserManager::getGold(), 49);
    dm().SaveDBKey("db_gold", 120);
    EXPECT_EQ(wheel.BuyDraw(), LotteryWheel::Purchase::Bought);
    EXPECT_EQ(Key("DB_Lottey_ChargesPaid"), 1);
    EXPECT_EQ(UserManager::getGold(), 70);
    EXPECT_EQ(wheel.BuyDraw(), LotteryWheel::Purchase::AlreadyPaid);
    EXPECT_FALSE(wheel.RecordDraw());
    EXPECT_EQ(UserManager::getGold(), 70);
    EXPECT_EQ(wheel.Opening(), LotteryWheel::Offer::Resume);
}

// The stop counts the draw, locks the map's button (2 min, then 5, then none) and stores the
// prize as pending; payment pays it once, whoever asks (this opening or the next one).
TEST_F(RewardsTest, TheStopStoresThePrizeThatThePaymentPaysOnce) {
    const std::vector<int> locks = {120, 300, 0, 0};
    for (int draw = 0; draw < 4; ++draw) {
        LotteryWheel wheel(kDay, dm().random);
        ASSERT_TRUE(wheel.RecordDraw());
        const int64_t now = 1'800'000'000;
        const LotteryWheel::Stopped stopped = wheel.Stop(now);
        EXPECT_EQ(Key("DB_Lottey_ChargesPaid"), 0);
        EXPECT_EQ(Key(std::string("DB_Lottey_DayNumber") + kDay), draw + 1);
        EXPECT_EQ(Key(std::string("DB_ZhuanpanClickCount") + kDay), draw + 1);
        EXPECT_EQ(Key("DB_Lottey_NextTime"), locks[draw] == 0 ? 0 : now + locks[draw]);
        ASSERT_TRUE(wheel.Pending());
        EXPECT_EQ(wheel.Pending()->id, stopped.prize.id);
        // The game ends here; the next opening pays.
        LotteryWheel next(kDay, dm().random);
        const int gold = UserManager::getGold();
        ASSERT_TRUE(next.PayPending());
        EXPECT_FALSE(next.PayPending());
        EXPECT_FALSE(wheel.Pending());
        if (stopped.prize.id == 6) {
            EXPECT_EQ(UserManager::getGold(), gold + stopped.prize.amount);
        }
    }
    EXPECT_EQ(LotteryWheel(kDay, dm().random).Opening(), LotteryWheel::Offer::Gold);
    EXPECT_EQ(LotteryWheel("20261226", dm().random).Opening(), LotteryWheel::Offer::Video);
}

}  // namespace
}  // namespace bonbon::testing
