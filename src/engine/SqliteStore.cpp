#include "engine/SqliteStore.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace bonbon::engine {
namespace {

// Type codes of the "type" column; the numbers are part of the file format.
enum TypeCode : int { kInt = 0, kFloat = 1, kString = 2 };

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ErrorText(sqlite3* db, int rc) {
    return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// Runs a statement that yields one text row (a pragma) and returns that text.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            out = text != nullptr ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out.clear();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

// A name next to `path` that no file has yet: "<path>.corrupt-yyyyMMdd-HHmmss", then "-2", ...
std::string SetAsideName(const std::string& path, const Clock& clock) {
    namespace fs = std::filesystem;
    const std::string base = path + ".corrupt-" + FormatCivil(clock.LocalNow(), "yyyyMMdd-HHmmss");
    std::string candidate = base;
    std::error_code ec;
    for (int n = 2; fs::exists(candidate, ec) || fs::exists(candidate + "-wal", ec); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Moves the damaged file and its journal aside. The shared-memory index is only a cache of the
// journal and is dropped, so the fresh profile cannot pick up anything of the old one.
bool SetAside(const std::string& path, const std::string& target, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", target + "-wal", ec);
    fs::remove(path + "-shm", ec);
    return true;
}

}  // namespace

struct SqliteStore::Attempt {
    std::unique_ptr<SqliteStore> store;
    bool damaged = false;
    std::string reason;
};

SqliteStore::Attempt SqliteStore::TryOpen(const std::string& path) {
    Attempt attempt;
    auto store = std::unique_ptr<SqliteStore>(new SqliteStore(path));
    auto fail = [&](int rc, std::string reason) {
        attempt.damaged = IsDamage(rc);
        attempt.reason = std::move(reason);
        return std::move(attempt);
    };
    int rc = sqlite3_open_v2(path.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(store->db_, rc));
    sqlite3_extended_result_codes(store->db_, 1);
    // Another copy of the game holding the file gets a moment to finish its write.
    sqlite3_busy_timeout(store->db_, 100);

    std::string text;
    rc = QueryText(store->db_, "PRAGMA quick_check", text);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(store->db_, rc));
    if (text != "ok") {
        attempt.damaged = true;
        attempt.reason = "quick_check: " + text;
        return attempt;
    }
    // A database of another program (its "profile" table has other columns) is checked before
    // anything is written to the file, so it is set aside exactly as it was found.
    rc = QueryText(store->db_,
                   "SELECT count(*) = 0 OR count(*) = 3 AND sum(name IN ('key', 'type', 'value')) "
                   "= 3 FROM pragma_table_info('profile')",
                   text);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(store->db_, rc));
    if (text != "1") {
        attempt.damaged = true;
        attempt.reason = "not a profile: its table has other columns";
        return attempt;
    }
    rc = QueryText(store->db_, "PRAGMA journal_mode=WAL", text);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(store->db_, rc));
    if (text != "wal") return fail(SQLITE_ERROR, "journal mode stays " + text);
    // FULL: each commit also syncs the journal to the device. The game writes only on player
    // actions (a purchase, a level result), so the cost of a sync per write is invisible, and a
    // committed purchase survives a power cut, not only a crash of the game (NORMAL would only
    // promise the latter in WAL mode).
    const char* setup =
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS profile("
        "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
    rc = sqlite3_exec(store->db_, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(store->db_, rc));
    rc = sqlite3_prepare_v3(store->db_, "SELECT type, value FROM profile WHERE key = ?1", -1,
                            SQLITE_PREPARE_PERSISTENT, &store->select_, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(store->db_,
                                "INSERT INTO profile(key, type, value) VALUES(?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET type = ?2, value = ?3",
                                -1, SQLITE_PREPARE_PERSISTENT, &store->upsert_, nullptr);
    }
    if (rc != SQLITE_OK) return fail(rc, ErrorText(store->db_, rc));
    attempt.store = std::move(store);
    return attempt;
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, const Clock& clock) {
    Attempt attempt = TryOpen(path);
    if (attempt.damaged) {
        attempt.store.reset();  // closes the damaged file before it is moved
        const std::string target = SetAsideName(path, clock);
        std::string error;
        if (!SetAside(path, target, error)) {
            Log("profile: " + path + " is damaged (" + attempt.reason +
                ") and cannot be moved to " + target + " (" + error + ")");
            return nullptr;
        }
        Log("profile: " + path + " is damaged (" + attempt.reason + "); moved it to " + target +
            " and started a fresh profile");
        attempt = TryOpen(path);
    }
    if (!attempt.store) {
        Log("profile: cannot open " + path + " (" + attempt.reason + ")");
        return nullptr;
    }
    return std::move(attempt.store);
}

SqliteStore::~SqliteStore() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

bool SqliteStore::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteStore::ReportRefused(std::string_view what) {
    // One line per file and cause: a full disk refuses every later write the same way.
    const std::string error = sqlite3_errmsg(db_);
    LogOnce("sqlite-refused " + path_ + " " + error,
            "profile: " + path_ + " refused " + std::string(what) + " (" + error +
                "); keeping the values in memory for this run");
}

void SqliteStore::Transaction(const std::function<void()>& writes) {
    if (depth_ > 0) {
        ++depth_;
        writes();
        --depth_;
        return;
    }
    if (!Exec("BEGIN IMMEDIATE")) {
        // Without a transaction each write still commits (or is kept in memory) on its own.
        ReportRefused("a transaction");
        writes();
        return;
    }
    depth_ = 1;
    struct Close {
        SqliteStore& store;
        bool done = false;
        ~Close() {
            // Reached without `done` only when `writes` threw: nothing of it lands.
            if (!done) {
                store.Exec("ROLLBACK");
                store.pending_.clear();
                store.depth_ = 0;
            }
        }
    } close{*this};
    writes();
    close.done = true;
    depth_ = 0;
    if (!Exec("COMMIT")) {
        ReportRefused("a transaction");
        Exec("ROLLBACK");
        for (auto& [key, value] : pending_)
            unsaved_.insert_or_assign(key, std::move(value));
    }
    pending_.clear();
}

std::optional<StoredValue> SqliteStore::Read(std::string_view key) {
    if (auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
    sqlite3_reset(select_);
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        LogOnce("sqlite-read " + path_ + " " + std::string(key),
                "profile: cannot read key " + std::string(key) + " from " + path_ + " (" +
                    sqlite3_errmsg(db_) + "); using the default");
        return std::nullopt;
    }
    const int type = sqlite3_column_int(select_, 0);
    const int column = sqlite3_column_type(select_, 1);
    std::optional<StoredValue> value;
    if (type == kInt && column == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(select_, 1);
        if (number >= INT_MIN && number <= INT_MAX) value = static_cast<int>(number);
    } else if (type == kFloat && column == SQLITE_FLOAT) {
        value = static_cast<float>(sqlite3_column_double(select_, 1));
    } else if (type == kString && column == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
        value = std::string(text, static_cast<size_t>(sqlite3_column_bytes(select_, 1)));
    }
    sqlite3_reset(select_);
    if (!value) {
        LogOnce("sqlite-damaged " + path_ + " " + std::string(key),
                "profile: key " + std::string(key) + " in " + path_ +
                    " holds a value that does not match its type; using the default");
    }
    return value;
}

void SqliteStore::Write(std::string_view key, StoredValue value) {
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, kInt);
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert_, 2, kFloat);
        sqlite3_bind_double(upsert_, 3, *f);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(upsert_, 2, kString);
        sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    const int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    if (rc == SQLITE_DONE) {
        unsaved_.erase(std::string(key));
        if (depth_ > 0) pending_.insert_or_assign(std::string(key), std::move(value));
        return;
    }
    ReportRefused("key " + std::string(key));
    unsaved_.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace bonbon::engine
