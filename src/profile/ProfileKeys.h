// The master list of profile keys: every key the game stores, with its value type, the default
// its readers give, the subsystem that owns it and its meaning. Keys follow a few shapes: a fixed
// name, a prefix followed by a decimal number or by a day string "yyyyMMdd", or a challenge
// counter "<n>Challenge<title>". Owns the table and the question "is this key one of ours, and
// of which type"; the reads and writes themselves go through DataManager::GetDBKey/SaveDBKey.
#pragma once

#include <span>
#include <string_view>

namespace bonbon::profile {

enum class KeyType { Int, Float, String };

struct ProfileKey {
    // The key's shape: literal text with the placeholders {n} (a decimal number), {day} (a day
    // string "yyyyMMdd") and {title} (any non-empty text).
    std::string_view pattern;
    KeyType type;
    std::string_view fallback;  // the default as text; "today" = the day string of the run
    std::string_view owner;     // subsystem that reads and writes it
    std::string_view meaning;
};

// Every entry of the master list.
std::span<const ProfileKey> MasterKeys();

// The entry whose pattern `key` matches, or null for a key that is not in the list.
const ProfileKey* FindProfileKey(std::string_view key);

}  // namespace bonbon::profile
