// The one number parser for text that comes from outside the code (tables, level files, stored
// profile text). A text that is not a whole number (or float) gives the caller's default and one
// "DATA ERROR" line per distinct context and text, so a bad cell is reported once, not per frame.
#pragma once

#include <optional>
#include <string_view>

namespace bonbon::engine {

// Strict decimal parse of the whole text (optional sign, no spaces, no trailing characters).
std::optional<int> TryParseInt(std::string_view text);
std::optional<long long> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);

// As above; on failure logs "DATA ERROR <context>: '<text>' is not a number" once and returns
// `fallback`. `context` names where the text came from (for example "GameObj.type row A").
int ParseIntOr(std::string_view text, int fallback, std::string_view context);
float ParseFloatOr(std::string_view text, float fallback, std::string_view context);

}  // namespace bonbon::engine
