/*
 * Turns the profile clock into day strings, second stamps and compact time numbers, and converts
 * stamps to local dates and back. Day strings and time numbers come from the clock's local time,
 * while GetNowTime comes from its UTC milliseconds. The two stamp conversions share one fixed
 * offset, the one in force at the epoch, so they undo each other for whole seconds within the
 * readable range.
 */
#include "profile/Util.h"

#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/TextNumber.h"

namespace bonbon::profile {
namespace {

const engine::Clock& Now() {
    return *DataManager::Get().profile.clock;
}

// The local time of the epoch, as the offset in force in 1970 makes it.
int64_t LocalEpochSeconds() {
    // The offset is asked for instant 0, not for now, so converted dates do not shift with
    // daylight saving.
    return Now().LocalOffsetSeconds(0);
}

int LocalNumber(std::string_view pattern) {
    return engine::ParseIntOr(engine::FormatCivil(Now().LocalNow(), pattern), 0, "clock");
}

}  // namespace

std::string Util::GetTimeStamp() {
    return std::to_string(GetNowTime());
}

int64_t Util::GetNowTime() {
    const int64_t millis = Now().UtcMillis();
    // Integer division cuts towards zero, so the half must carry the sign: 1499 ms gives 1, 1500
    // gives 2 and -1500 gives -2.
    const int64_t half = millis >= 0 ? 500 : -500;
    return (millis + half) / 1000;
}

std::string Util::GetNowTime_Day() {
    return engine::FormatCivil(Now().LocalNow(), "yyyyMMdd");
}

std::string Util::GetLast_Day() {
    const engine::CivilTime today = Now().LocalNow();
    const engine::CivilTime midnight{today.year, today.month, today.day};
    // The subtraction is done on the calendar date, not on a real instant, so a local day of 23 or
    // 25 hours cannot skip or repeat a date.
    const int64_t yesterday = engine::UnixSecondsFromCivil(midnight) - 86400;
    return engine::FormatCivil(engine::CivilFromUnixSeconds(yesterday), "yyyyMMdd");
}

std::string Util::getInterNetTime() {
    return GetNowTime_Day();
}

bool Util::CheckOnline() {
    return true;
}

DateTime Util::StampToDateTime(std::string_view seconds) {
    // The readable range of a date: years 1 to 9999 in local time.
    static const int64_t kFirst = engine::UnixSecondsFromCivil({1, 1, 1});
    static const int64_t kLast = engine::UnixSecondsFromCivil({9999, 12, 31, 23, 59, 59});
    const int64_t epoch = LocalEpochSeconds();
    int64_t value = 0;
    if (auto parsed = engine::TryParseInt64(seconds)) {
        // The limits are shifted by the offset instead of adding it to the parsed value, which
        // could overflow for a number near the 64-bit limit.
        if (*parsed >= kFirst - epoch && *parsed <= kLast - epoch) {
            value = *parsed;
        } else {
            engine::LogOnce("timestamp range " + std::string(seconds),
                            "profile: timestamp '" + std::string(seconds) +
                                "' is out of range; reading it as 0");
        }
    } else {
        engine::LogOnce("timestamp text " + std::string(seconds),
                        "profile: timestamp '" + std::string(seconds) +
                            "' is not a whole number; reading it as 0");
    }
    return engine::CivilFromUnixSeconds(epoch + value);
}

// Cuts the milliseconds off, where GetNowTime rounds them.
int64_t Util::DateTimeToStamp(const DateTime& t) {
    const int64_t millis =
        (engine::UnixSecondsFromCivil(t) - LocalEpochSeconds()) * 1000 + t.millisecond;
    return millis / 1000;
}

// Leading zeros vanish: 02:05:09.123 becomes 20509123. The largest value, 125959999, fits an int,
// and values repeat every twelve hours.
int Util::GetNowTime_fff() {
    return LocalNumber("hhmmssfff");
}

int Util::GetNowTime_FF() {
    return LocalNumber("mmssfff");
}

}  // namespace bonbon::profile
