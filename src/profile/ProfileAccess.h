// The conventions every profile key follows, in code: keys made of a prefix and a number, and
// timestamps, which are computed in 64 bits but stored as the format's 32-bit ints (clamped
// here, so a far-future value saturates instead of wrapping to the past). Booleans are stored
// as 0/1 through DataManager::SaveDBKey directly. Reads and writes go through DataManager.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bonbon::profile {

// prefix + decimal number, e.g. NumberKey("DB_LevelStar_", 12) = "DB_LevelStar_12".
std::string NumberKey(std::string_view prefix, int n);

// The 32-bit value a timestamp is stored as.
int ClampTimestamp(int64_t seconds);

// Adds `delta` to the int stored under `key` (absent: 0), saturating at the int range, so a
// counter never wraps to the other sign.
void AddToKey(std::string_view key, int delta);

// Advances a daily-challenge counter through the run's hook (nothing while none is wired).
void AdvanceChallenge(std::string_view title, int amount);

// Stores a timestamp (seconds since 1970-01-01 00:00 UTC) under `key`, clamped to 32 bits.
void SaveTimestamp(std::string_view key, int64_t seconds);

}  // namespace bonbon::profile
