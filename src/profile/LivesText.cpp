/*
 * Formats counts of seconds as clock text, with negative counts shown as zero.
 */
#include "profile/LivesText.h"

#include <algorithm>

namespace bonbon::profile {
namespace {

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::string FormatLifeTime(int seconds) {
    seconds = std::max(seconds, 0);
    // Minutes run past 59: 3700 reads 61:40.
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string FormatInfiniteTime(int seconds) {
    seconds = std::max(seconds, 0);
    // The second % 60 drops full hours: 5430 reads 01:30:30.
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" +
           TwoDigits(seconds % 60);
}

}  // namespace bonbon::profile
