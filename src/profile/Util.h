// The time functions every daily feature and timer uses. Day strings are the local date
// "yyyyMMdd" (the game day); timestamps are whole seconds since 1970-01-01 00:00 UTC, returned
// in 64 bits (store them with SaveTimestamp, which clamps to the stored 32 bits). All of them
// read the clock of DataManager's profile run state, so tests set the day there. Stateless.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Clock.h"

namespace bonbon::profile {

using DateTime = engine::CivilTime;  // a local date and time

struct Util {
    // Current UTC time in seconds, rounded to the nearest second, as decimal text.
    static std::string GetTimeStamp();
    // The same value as a number.
    static int64_t GetNowTime();
    // Today's local date, "yyyyMMdd".
    static std::string GetNowTime_Day();
    // Yesterday's local date, "yyyyMMdd".
    static std::string GetLast_Day();
    // The network day string. The desktop has no network day: it is the local date.
    static std::string getInterNetTime();
    // Whether the network day is known; always true on the desktop.
    static bool CheckOnline();
    // The local time of the Unix epoch plus `seconds` (decimal text). Text that is not a whole
    // number, or a value outside the years 1..9999, logs one line and reads as 0 (unset).
    static DateTime StampToDateTime(std::string_view seconds);
    static DateTime GetTimeChange(std::string_view seconds) { return StampToDateTime(seconds); }
    // Seconds from the local time of the Unix epoch to `t`, truncated towards zero.
    static int64_t DateTimeToStamp(const DateTime& t);
    // The local time as the number hhmmssfff (12-hour clock) and mmssfff.
    static int GetNowTime_fff();
    static int GetNowTime_FF();
};

}  // namespace bonbon::profile
