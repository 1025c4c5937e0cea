// Wall-clock time for the few places that need it: the profile's day strings and timestamps
// (daily features, life timers) and names of files set aside. Game rules never read it; they run
// on the frame clock. Owns the conversion between Unix seconds and civil (calendar) time, UTC
// and local; the system clock reads the device, TestClock is set by tests. Which clock is live
// is decided by whoever holds it (the profile's run state).
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace bonbon::engine {

// A calendar date and time of day with no zone attached (the caller knows whether it is local
// or UTC). Years 1..9999.
struct CivilTime {
    int year = 1970;
    int month = 1;        // 1..12
    int day = 1;          // 1..31
    int hour = 0;         // 0..23
    int minute = 0;       // 0..59
    int second = 0;       // 0..59
    int millisecond = 0;  // 0..999
    auto operator<=>(const CivilTime&) const = default;
};

// Seconds since 1970-01-01 00:00 of the civil time read as UTC (milliseconds ignored).
int64_t UnixSecondsFromCivil(const CivilTime& t);
// The civil time `seconds` after 1970-01-01 00:00 (floor for negative values).
CivilTime CivilFromUnixSeconds(int64_t seconds);
// Formats with the tokens yyyy, MM, dd, HH (0..23), hh (1..12), mm, ss, fff; other characters
// are copied.
std::string FormatCivil(const CivilTime& t, std::string_view pattern);

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual int64_t UtcMillis() const = 0;
    // Offset of local time from UTC, in seconds, at the given instant (daylight saving aware).
    virtual int64_t LocalOffsetSeconds(int64_t utcSeconds) const = 0;

    // The local civil time now, milliseconds included.
    CivilTime LocalNow() const;
    // The local civil time of a Unix instant.
    CivilTime LocalAt(int64_t utcSeconds) const;
};

// The device's clock and time zone.
class SystemClock final : public Clock {
  public:
    int64_t UtcMillis() const override;
    int64_t LocalOffsetSeconds(int64_t utcSeconds) const override;
};

// A clock that stands still until told otherwise, in a zone with a fixed offset.
class TestClock final : public Clock {
  public:
    // Starts at the given local time in a zone `offsetSeconds` east of UTC.
    explicit TestClock(const CivilTime& local = {}, int64_t offsetSeconds = 0);

    int64_t UtcMillis() const override { return utcMillis_; }
    int64_t LocalOffsetSeconds(int64_t) const override { return offsetSeconds_; }

    void SetLocal(const CivilTime& local);
    void SetUtcMillis(int64_t utcMillis) { utcMillis_ = utcMillis; }
    void AdvanceMillis(int64_t millis) { utcMillis_ += millis; }

  private:
    int64_t utcMillis_ = 0;
    int64_t offsetSeconds_ = 0;
};

}  // namespace bonbon::engine
