/*
 * Implements the typed reads as one virtual Read followed by a check of the type held, and the
 * store that keeps its values in a map. A missing key gives the fallback silently; a value of
 * another type gives it with a log line.
 */
#include "engine/KeyValueStore.h"

#include <string>

#include "engine/Log.h"

namespace bonbon::engine {
namespace {

const char* TypeName(const StoredValue& value) {
    // The numbers follow the order of the alternatives in StoredValue and must change with it.
    switch (value.index()) {
        case 0:
            return "int";
        case 1:
            return "float";
        default:
            return "string";
    }
}

void ReportTypeMismatch(std::string_view key, const StoredValue& stored, const char* asked) {
    // The once-key joins key and asked type, so one key misread as int and as string logs two
    // lines.
    LogOnce(std::string("kv-type ") + std::string(key) + " " + asked,
            std::string("store: key ") + std::string(key) + " holds a " + TypeName(stored) +
                ", read as " + asked + "; using the default");
}

}  // namespace

int KeyValueStore::GetInt(std::string_view key, int fallback) {
    auto stored = Read(key);
    if (!stored) return fallback;
    if (auto* value = std::get_if<int>(&*stored)) return *value;
    ReportTypeMismatch(key, *stored, "int");
    return fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) {
    auto stored = Read(key);
    if (!stored) return fallback;
    // The match is exact: a stored int 3 gives the fallback here, not 3.0.
    if (auto* value = std::get_if<float>(&*stored)) return *value;
    ReportTypeMismatch(key, *stored, "float");
    return fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) {
    auto stored = Read(key);
    if (!stored) return std::string(fallback);
    if (auto* value = std::get_if<std::string>(&*stored)) return *value;
    ReportTypeMismatch(key, *stored, "string");
    return std::string(fallback);
}

std::optional<StoredValue> MemoryStore::Read(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryStore::Write(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // Replaces the type along with the value, so a key may change from int to string.
        it->second = std::move(value);
    }
}

}  // namespace bonbon::engine
