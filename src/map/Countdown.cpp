/*
 * Formats waiting times and works out the wait for the next life.
 */
#include "map/Countdown.h"

#include <algorithm>
#include <cstdio>

namespace bonbon::map {

std::string FormatCountdown(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

int64_t SecondsToNextLife(int64_t now, int64_t fullAt, int period) {
    if (fullAt <= now || period <= 0) return 0;
    // With a period of 600, a wait of 1200 gives 600 rather than 0, and 601 gives 1.
    return (fullAt - now - 1) % period + 1;
}

}  // namespace bonbon::map
