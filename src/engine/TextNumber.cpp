/*
 * Turns text into numbers under one strict rule shared by whole numbers and floats. The Try
 * functions report failure through an empty optional, and the Or functions build on them, adding a
 * fallback value and a log line sent through LogOnce.
 */
#include "engine/TextNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"

namespace bonbon::engine {
namespace {

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // One sign at most: from_chars takes the minus itself, so a plus may stand only alone.
    if (text.front() == '+') {
        // A lone "+" becomes empty here and is then refused by from_chars; "+-5" and "++5" are
        // refused just below.
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // An out-of-range value sets ec, and leftovers such as the "x" in "12x" leave ptr short of
    // end.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void ReportOnce(std::string_view text, std::string_view context) {
    // The separator keeps context "ab" with text "c" apart from "a" with "bc".
    std::string key = std::string(context) + '\x1f' + std::string(text);
    LogOnce(key,
            "DATA ERROR " + std::string(context) + ": '" + QuoteInput(text) + "' is not a number");
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<long long> TryParseInt64(std::string_view text) {
    return ParseWhole<long long>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    auto value = ParseWhole<float>(text);
    // from_chars accepts "inf" and "nan" for floats, so these are turned away here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

int ParseIntOr(std::string_view text, int fallback, std::string_view context) {
    if (auto value = TryParseInt(text)) return *value;
    ReportOnce(text, context);
    return fallback;
}

float ParseFloatOr(std::string_view text, float fallback, std::string_view context) {
    if (auto value = TryParseFloat(text)) return *value;
    ReportOnce(text, context);
    return fallback;
}

}  // namespace bonbon::engine
