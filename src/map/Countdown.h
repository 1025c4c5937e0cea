// How the map screen and the gift list show a time still to wait: total minutes ":" seconds,
// each at least two digits, so 90 minutes reads "90:00" (never the minute component alone).
#pragma once

#include <cstdint>
#include <string>

namespace bonbon::map {

// "mm:ss" of `seconds` (negative reads as 0).
std::string FormatCountdown(int64_t seconds);

// Seconds until the next life: 0 when lives are full (`fullAt` not in the future), else the
// remainder of the wait to `fullAt` within one regeneration period of `period` seconds.
int64_t SecondsToNextLife(int64_t now, int64_t fullAt, int period);

}  // namespace bonbon::map
