// The persistent key-value store the profile lives in: string keys mapped to int32, float32 or
// string values, each read with a caller-given default. Implementations: MemoryStore (tests,
// `bonbon sim`), SqliteStore (the player's profile file) and QueuedStore (that file behind a
// writer thread, as the game uses it). The store remembers each key's type:
// a read with another type, or stored text that is not the number asked for, gives the default
// and one log line, never a reinterpreted value. Keys are never deleted.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace bonbon::engine {

using StoredValue = std::variant<int, float, std::string>;

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    int GetInt(std::string_view key, int fallback);
    float GetFloat(std::string_view key, float fallback);
    std::string GetString(std::string_view key, std::string_view fallback);

    // Each write takes effect for later reads at once. It is durable when the call returns
    // (inside Transaction: when the transaction's function returns), or, for a store that hands
    // its writes to a writer, once Flush returns.
    void SetInt(std::string_view key, int value) { Write(key, StoredValue(value)); }
    void SetFloat(std::string_view key, float value) { Write(key, StoredValue(value)); }
    void SetString(std::string_view key, std::string_view value) {
        Write(key, StoredValue(std::string(value)));
    }

    // Runs `writes` so that all its writes land together or not at all (a purchase that takes
    // gold and adds a booster). Nested calls join the outer transaction.
    virtual void Transaction(const std::function<void()>& writes) = 0;

    // The stored value with its type, if any.
    virtual std::optional<StoredValue> Read(std::string_view key) = 0;

    // Waits until every write made so far has landed or been refused (tests, tools).
    virtual void Flush() {}
    // A clean quit: waits a bounded time for the writes made so far; later writes stay in
    // memory.
    virtual void Close() {}

  protected:
    virtual void Write(std::string_view key, StoredValue value) = 0;
};

// Keeps everything in memory; nothing survives the process.
class MemoryStore final : public KeyValueStore {
  public:
    void Transaction(const std::function<void()>& writes) override { writes(); }
    std::optional<StoredValue> Read(std::string_view key) override;

  protected:
    void Write(std::string_view key, StoredValue value) override;

  private:
    std::map<std::string, StoredValue, std::less<>> values_;
};

}  // namespace bonbon::engine
