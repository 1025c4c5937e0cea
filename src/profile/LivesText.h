// How the lives timers read: the time to the next life as "mm:ss" and the infinite-lives time
// as "hh:mm:ss" with the total hours (a 30-hour period reads 30:00:00, not 06:00:00).
#pragma once

#include <string>

namespace bonbon::profile {

std::string FormatLifeTime(int seconds);
std::string FormatInfiniteTime(int seconds);

}  // namespace bonbon::profile
