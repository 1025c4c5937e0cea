/*
 * Checks the conversions between local dates, stamp text and UTC seconds, and the saving of
 * timestamps as 32-bit numbers. The fixture puts a settable clock into the profile, and the tests
 * move it by hand before asking the helpers again. Expected local times therefore lie eight hours
 * ahead of the UTC seconds they are compared with.
 */
#include "profile/Util.h"

#include <climits>

#include "profile/ProfileAccess.h"
#include "profile/ProfileFixture.h"

namespace bonbon::profile::testing {
namespace {

using engine::CivilTime;
using engine::LogCapture;

class UtilTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // Eight hours east of UTC, so the local and UTC dates differ in the early morning.
        clock_ =
            std::make_shared<engine::TestClock>(CivilTime{2024, 3, 1, 7, 30, 15, 499}, 8 * 3600);
        // The profile must share the clock held in clock_, or moving it in a test would not reach
        // the helpers.
        dm().profile.clock = clock_;
    }
};

TEST_F(UtilTest, DaysAreLocalAndTimestampsAreRoundedUtcSeconds) {
    // 07:30:15 on 1 March less eight hours is 23:30:15 on 29 February.
    const int64_t utc = engine::UnixSecondsFromCivil({2024, 2, 29, 23, 30, 15});
    EXPECT_EQ(Util::GetNowTime(), utc);  // .499 rounds down
    EXPECT_EQ(Util::GetTimeStamp(), std::to_string(utc));
    clock_->AdvanceMillis(1);
    EXPECT_EQ(Util::GetNowTime(), utc + 1);  // .500 rounds up
    EXPECT_EQ(Util::GetNowTime_Day(), "20240301");
    EXPECT_EQ(Util::GetLast_Day(), "20240229");
    EXPECT_EQ(Util::getInterNetTime(), "20240301");
    EXPECT_TRUE(Util::CheckOnline());
    clock_->SetLocal({2025, 1, 1, 0, 0, 0});
    EXPECT_EQ(Util::GetLast_Day(), "20241231");
}

TEST_F(UtilTest, ClockNumbersUseTwelveHours) {
    clock_->SetLocal({2024, 3, 1, 13, 5, 9, 123});
    // 13:05:09.123 reads as 1, 05, 09, 123; the next call drops the hour. Midnight counts as hour
    // 12.
    EXPECT_EQ(Util::GetNowTime_fff(), 10509123);
    EXPECT_EQ(Util::GetNowTime_FF(), 509123);
    clock_->SetLocal({2024, 3, 1, 0, 0, 0, 0});
    EXPECT_EQ(Util::GetNowTime_fff(), 120000000);
}

TEST_F(UtilTest, StampTextOutsideTheRangeOrNotANumberReadsAsZero) {
    const CivilTime epoch{1970, 1, 1, 8, 0, 0};  // the epoch in local time
    struct Case {
        const char* text;
        CivilTime expected;
        bool logged;
    };
    const Case cases[] = {
        {"0", epoch, false},
        {"86461", {1970, 1, 2, 8, 1, 1}, false},
        {"4102444800", {2100, 1, 1, 8, 0, 0}, false},  // past 2038: 64-bit
        {"-28800", {1970, 1, 1, 0, 0, 0}, false},
        {"253402300799", epoch, true},  // beyond year 9999 once local
        {"99999999999999999", epoch, true},
        {"922337203685477580799", epoch, true},  // does not fit 64 bits
        {"12abc", epoch, true},
        {"", epoch, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        EXPECT_EQ(Util::StampToDateTime(c.text), c.expected);
        EXPECT_EQ(Util::GetTimeChange(c.text), c.expected);
        // Bad text gives the same result as "0", so only the log tells them apart. The two calls
        // together leave one line.
        EXPECT_EQ(log.Lines().size(), c.logged ? 1u : 0u);
    }
}

TEST_F(UtilTest, DateTimeToStampInvertsAndTruncates) {
    EXPECT_EQ(Util::DateTimeToStamp({1970, 1, 1, 8, 0, 0}), 0);
    EXPECT_EQ(Util::DateTimeToStamp({2100, 1, 1, 8, 0, 0, 999}), 4102444800LL);
    EXPECT_EQ(Util::DateTimeToStamp({1970, 1, 1, 7, 59, 59, 500}), 0);  // -0.5 s truncates to 0
    EXPECT_EQ(Util::DateTimeToStamp(Util::StampToDateTime("1700000000")), 1700000000);
}

// Plain narrowing would turn 4102444800 into -192522496, a time before 1970; clamping keeps it far
// in the future.
TEST_F(UtilTest, TimestampsAreClampedToThirtyTwoBitsWhenSaved) {
    SaveTimestamp("DB_FullLoveTime", 4102444800LL);
    SaveTimestamp("DB_LoveInfinite", -(1LL << 40));
    SaveTimestamp("db_AdPointTime", 1700000000);
    EXPECT_EQ(dm().GetDBKey("DB_FullLoveTime", 0), INT_MAX);
    EXPECT_EQ(dm().GetDBKey("DB_LoveInfinite", 0), INT_MIN);
    EXPECT_EQ(dm().GetDBKey("db_AdPointTime", 0), 1700000000);
}

}  // namespace
}  // namespace bonbon::profile::testing
