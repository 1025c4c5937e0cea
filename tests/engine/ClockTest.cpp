/*
 * Checks the conversions between civil time and Unix seconds, the formatting of civil times as
 * text, and the two clocks. The test clock is moved by hand and keeps a fixed offset from UTC,
 * while the system clock takes its offset from the TZ environment variable, which the last test
 * replaces and then puts back.
 */
#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using bonbon::engine::CivilFromUnixSeconds;
using bonbon::engine::CivilTime;
using bonbon::engine::FormatCivil;
using bonbon::engine::SystemClock;
using bonbon::engine::TestClock;
using bonbon::engine::UnixSecondsFromCivil;

TEST(Clock, CivilAndUnixSecondsConvertBothWays) {
    struct Case {
        CivilTime civil;
        int64_t seconds;
    };
    const Case cases[] = {
        {{1970, 1, 1}, 0},
        {{1969, 12, 31, 23, 59, 59}, -1},
        {{2000, 2, 29, 12, 34, 56}, 951827696},
        {{2038, 1, 19, 3, 14, 8}, 2147483648LL},
        {{1, 1, 1}, -62135596800LL},
        {{9999, 12, 31, 23, 59, 59}, 253402300799LL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnixSecondsFromCivil(c.civil), c.seconds) << c.seconds;
        EXPECT_EQ(CivilFromUnixSeconds(c.seconds), c.civil) << c.seconds;
    }
}

TEST(Clock, FormatsDaysAndTwelveHourTimes) {
    EXPECT_EQ(FormatCivil({2024, 3, 7, 13, 5, 9, 42}, "yyyyMMdd"), "20240307");
    EXPECT_EQ(FormatCivil({2024, 3, 7, 13, 5, 9, 42}, "yyyyMMddHHmmss"), "20240307130509");
    // Lower-case hh counts 12, 1, 2 up to 11, so hour 13 prints as 01; fff is milliseconds padded
    // to three digits, so 42 gives 042.
    EXPECT_EQ(FormatCivil({2024, 3, 7, 13, 5, 9, 42}, "hhmmssfff"), "010509042");
    EXPECT_EQ(FormatCivil({2024, 3, 7, 0, 0, 0, 0}, "hh:mm"), "12:00");
    EXPECT_EQ(FormatCivil({2024, 3, 7, 12, 0, 0, 0}, "hh-HH"), "12-12");
}

TEST(Clock, TestClockKeepsLocalTimeInItsZone) {
    // Half past eleven at night, one hour east of UTC: still 22:30 the same day in UTC.
    TestClock clock({2024, 1, 31, 23, 30, 0, 250}, 3600);
    EXPECT_EQ(clock.UtcMillis(), (UnixSecondsFromCivil({2024, 1, 31, 22, 30}) * 1000) + 250);
    EXPECT_EQ(clock.LocalNow(), (CivilTime{2024, 1, 31, 23, 30, 0, 250}));
    clock.AdvanceMillis(3600 * 1000);
    EXPECT_EQ(clock.LocalNow(), (CivilTime{2024, 2, 1, 0, 30, 0, 250}));
    // Negative times must round down: -1 ms is 23:59:59.999 UTC on 31 December 1969, and the 3600
    // s offset makes it 00:59:59.999 the next day.
    clock.SetUtcMillis(-1);  // a millisecond before the epoch
    EXPECT_EQ(clock.LocalNow(), (CivilTime{1970, 1, 1, 0, 59, 59, 999}));
}

TEST(Clock, SystemClockFollowsTheTimeZone) {
    const char* previous = std::getenv("TZ");
    // Copied, because setenv and unsetenv may invalidate the pointer getenv returned.
    const std::optional<std::string> saved =
        previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("TZ", "XYZ-2", 1);  // POSIX notation: two hours east of UTC
    // Makes the C library read TZ again.
    tzset();
    SystemClock clock;
    EXPECT_EQ(clock.LocalOffsetSeconds(0), 7200);
    EXPECT_EQ(clock.LocalAt(0), (CivilTime{1970, 1, 1, 2, 0, 0}));
    if (saved) {
        setenv("TZ", saved->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}
