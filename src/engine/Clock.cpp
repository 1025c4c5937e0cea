/*
 * Converts between Unix seconds and calendar dates, formats them, and derives local time from a
 * clock's two virtual calls: the UTC instant and the zone offset at that instant. Floor division
 * makes instants before 1970 fall in the earlier second or day. Inside the date arithmetic, years
 * start in March.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace bonbon::engine {
namespace {

// Plain division rounds toward zero; this rounds down, so FloorDiv(-1, 1000) is -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count with the year before, which puts the leap day at the end of the
    // shifted year.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 gives era 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

void AppendPadded(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    // A value already wider than `width` is written in full.
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

}  // namespace

int64_t UnixSecondsFromCivil(const CivilTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

CivilTime CivilFromUnixSeconds(int64_t seconds) {
    const int64_t days = FloorDiv(seconds, 86400);
    // For -1 the day is -1 and this is 86399, that is 1969-12-31 23:59:59.
    const int64_t secOfDay = seconds - days * 86400;
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes out the leap days so far, so the division gives a year of 0 to 399 within the era.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    CivilTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February return to the calendar year they belong to.
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
    t.hour = static_cast<int>(secOfDay / 3600);
    t.minute = static_cast<int>(secOfDay / 60 % 60);
    t.second = static_cast<int>(secOfDay % 60);
    return t;
}

std::string FormatCivil(const CivilTime& t, std::string_view pattern) {
    struct Token {
        std::string_view text;
        int width;
        int CivilTime::*field;
    };
    static constexpr Token kTokens[] = {
        {"yyyy", 4, &CivilTime::year},       {"MM", 2, &CivilTime::month},
        {"dd", 2, &CivilTime::day},          {"HH", 2, &CivilTime::hour},
        {"mm", 2, &CivilTime::minute},       {"ss", 2, &CivilTime::second},
        {"fff", 3, &CivilTime::millisecond},
    };
    std::string out;
    while (!pattern.empty()) {
        // Kept out of the table because it is computed: hours 0 and 12 give 12, and 13 gives 01.
        if (pattern.starts_with("hh")) {
            const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
            AppendPadded(out, h12, 2);
            pattern.remove_prefix(2);
            continue;
        }
        bool matched = false;
        for (const Token& token : kTokens) {
            // Matching is case-sensitive: MM is the month, mm the minute.
            if (pattern.starts_with(token.text)) {
                AppendPadded(out, t.*token.field, token.width);
                pattern.remove_prefix(token.text.size());
                matched = true;
                break;
            }
        }
        if (!matched) {
            out += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return out;
}

CivilTime Clock::LocalNow() const {
    const int64_t millis = UtcMillis();
    const int64_t seconds = FloorDiv(millis, 1000);
    CivilTime t = LocalAt(seconds);
    // Stays in 0..999 before 1970 too: -1 ms gives second -1 and 999.
    t.millisecond = static_cast<int>(millis - seconds * 1000);
    return t;
}

CivilTime Clock::LocalAt(int64_t utcSeconds) const {
    return CivilFromUnixSeconds(utcSeconds + LocalOffsetSeconds(utcSeconds));
}

int64_t SystemClock::UtcMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::LocalOffsetSeconds(int64_t utcSeconds) const {
    const std::time_t when = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // If the conversion fails, local time falls back to UTC.
    if (localtime_r(&when, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

TestClock::TestClock(const CivilTime& local, int64_t offsetSeconds)
    : offsetSeconds_(offsetSeconds) {
    SetLocal(local);
}

void TestClock::SetLocal(const CivilTime& local) {
    // 10:30 local at offset 3600 is stored as 09:30 UTC.
    utcMillis_ = (UnixSecondsFromCivil(local) - offsetSeconds_) * 1000 + local.millisecond;
}

}  // namespace bonbon::engine
