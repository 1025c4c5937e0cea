// The player's profile on disk: a KeyValueStore kept in one SQLite file with one table
// (key, type, value). Owns the file: opening (with a check, a damaged file or another program's
// database moved aside so a fresh profile starts, and a file that cannot be written opened for
// reading only), the journal and sync settings, typed reads and writes through prepared
// statements, transactions, and what happens when the disk refuses a write. Opened once at
// start-up by the profile's OpenProfile, which hands it to a QueuedStore so the game's frames
// never wait on the file. It leaves the profile's key names and defaults to the profile code.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bonbon::engine {

class SqliteStore final : public KeyValueStore {
  public:
    // How Open went, for the player's notice.
    enum class Opened {
        Writable,  // the file takes writes
        ReadOnly,  // read whole, but it cannot be written (read-only file or folder, full disk)
        SetAside,  // a damaged file or another program's database was moved aside
    };

    // Opens `path`, creating it when absent. A file that is not a database, fails the quick
    // check or holds another program's tables is renamed to "<path>.corrupt-<local time>"
    // (never over an existing file) with one log line, and a fresh profile is created in its
    // place; `clock` dates that name. A file that can be read but not written is opened for
    // reading: every value is there, and writes stay in memory for the run (one line per key).
    // Returns null, after one log line, when no usable file can be opened at all.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, const Clock& clock,
                                             Opened* how = nullptr);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // One SQLite transaction around `writes`; a nested call joins the outer one. If the commit
    // is refused, the values stay readable in memory for the run (as for any refused write).
    void Transaction(const std::function<void()>& writes) override;
    std::optional<StoredValue> Read(std::string_view key) override;

    // Every stored value whose type is sound (others are logged once and left out).
    std::map<std::string, StoredValue, std::less<>> ReadAll();
    // True when the file was opened for reading only.
    bool ReadOnly() const { return readOnly_; }
    const std::string& Path() const { return path_; }

    // What became of a WriteBatch: committed whole; not written because another process holds
    // the file's write lock (try again later); or refused for another reason (`error` says why).
    enum class Outcome { Landed, Busy, Refused };
    using Batch = std::vector<std::pair<std::string, StoredValue>>;
    // Commits `batch` in one transaction, in order, logging nothing: the caller decides what a
    // refusal means. Waits at most the busy timeout (100 ms) for another process's lock.
    Outcome WriteBatch(const Batch& batch, std::string& error);

  protected:
    // Committed to the file before it returns (outside a transaction). A refused write logs one
    // line and keeps the value in memory for the rest of the run.
    void Write(std::string_view key, StoredValue value) override;

  private:
    struct Attempt;
    static Attempt TryOpen(const std::string& path);
    static Attempt TryOpenReadOnly(const std::string& path);
    explicit SqliteStore(std::string path) : path_(std::move(path)) {}
    bool Exec(const char* sql);
    void ReportRefused(std::string_view what);
    int Bind(std::string_view key, const StoredValue& value);
    std::optional<StoredValue> Decode(sqlite3_stmt* row, int firstColumn, std::string_view key);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool readOnly_ = false;
    int depth_ = 0;                                            // nesting of Transaction calls
    std::map<std::string, StoredValue, std::less<>> unsaved_;  // refused writes, kept for the run
    std::map<std::string, StoredValue, std::less<>> pending_;  // written in the open transaction
};

}  // namespace bonbon::engine
