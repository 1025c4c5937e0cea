// The player's profile on disk: a KeyValueStore kept in one SQLite file with one table
// (key, type, value). Owns the file: opening (with a check, and a damaged file moved aside so a
// fresh profile starts), the journal and sync settings, typed reads and writes through prepared
// statements, transactions, and what happens when the disk refuses a write. Opened once at
// start-up by the profile's OpenProfile; the game reaches it only through DataManager's
// GetDBKey/SaveDBKey. It leaves the profile's key names and defaults to the profile code.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bonbon::engine {

class SqliteStore final : public KeyValueStore {
  public:
    // Opens `path`, creating it when absent. A file that is not a database or fails the quick
    // check is renamed to "<path>.corrupt-<local time>" (never over an existing file) with one
    // log line, and a fresh profile is created in its place; `clock` dates that name. Returns
    // null, after one log line, when no usable file can be opened at all.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, const Clock& clock);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // One SQLite transaction around `writes`; a nested call joins the outer one. If the commit
    // is refused, the values stay readable in memory for the run (as for any refused write).
    void Transaction(const std::function<void()>& writes) override;
    std::optional<StoredValue> Read(std::string_view key) override;

  protected:
    // Committed to the file before it returns (outside a transaction). A refused write logs one
    // line and keeps the value in memory for the rest of the run.
    void Write(std::string_view key, StoredValue value) override;

  private:
    struct Attempt;
    static Attempt TryOpen(const std::string& path);
    explicit SqliteStore(std::string path) : path_(std::move(path)) {}
    bool Exec(const char* sql);
    void ReportRefused(std::string_view what);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    int depth_ = 0;                                            // nesting of Transaction calls
    std::map<std::string, StoredValue, std::less<>> unsaved_;  // refused writes, kept for the run
    std::map<std::string, StoredValue, std::less<>> pending_;  // written in the open transaction
};

}  // namespace bonbon::engine
