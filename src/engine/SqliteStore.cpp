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

// A database error that another connection's write lock causes: worth waiting for.
bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The check's report as one short clause: its rows and lines joined by "; ", without the
// banner naming the schema, at most 120 characters.
std::string OneLine(std::string_view report) {
    std::string out;
    size_t start = 0;
    while (start <= report.size()) {
        size_t end = report.find('\n', start);
        if (end == std::string_view::npos) end = report.size();
        std::string_view line = report.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);
        if (!line.empty() && !line.starts_with("*** in database")) {
            if (!out.empty()) out += "; ";
            out += line;
        }
        start = end + 1;
    }
    if (out.size() > 120) out = out.substr(0, 117) + "...";
    return out;
}

// The quick check's rows, joined into one text ("ok" for a sound file).
int QuickCheck(sqlite3* db, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(20)", -1, &stmt, nullptr);
    out.clear();
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW) break;
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        if (!out.empty()) out += '\n';
        out += text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// "1" when the file holds nothing but (at most) our one table with its three columns: an empty
// file is a new profile, anything else belongs to another program and is never written to.
constexpr const char* kIsProfileSql =
    "SELECT (SELECT count(*) = 0 OR count(*) = 3 AND sum(name IN ('key', 'type', 'value')) = 3 "
    "FROM pragma_table_info('profile')) AND (SELECT count(*) FROM sqlite_schema WHERE NOT (name "
    "= 'profile' OR name = 'sqlite_autoindex_profile_1')) = 0";

// `path` as an SQLite URI that reads the file as it stands, without its journal's shared
// memory: the way to read a profile in a folder where that index cannot be created.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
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
    bool unwritable = false;  // a sound file the disk or its rights keep from being written
    std::string reason;
};

namespace {

// Checks a freshly opened connection: sound file, and nothing in it but our table. Fills
// `reason` and returns false (with `damaged` set when the file is to be set aside).
bool CheckFile(sqlite3* db, bool& damaged, std::string& reason, int& rc) {
    // Each step yields a text that must equal `expected`; `fault` says what another one means.
    auto passes = [&](int step, const std::string& text, const char* expected,
                      const std::string& fault) {
        rc = step;
        if (rc != SQLITE_OK) {
            damaged = IsDamage(rc);
            reason = ErrorText(db, rc);
            return false;
        }
        if (text == expected) return true;
        damaged = true;
        reason = fault;
        return false;
    };
    std::string text;
    const int checked = QuickCheck(db, text);
    if (!passes(checked, text, "ok", "it fails the integrity check: " + OneLine(text))) {
        return false;
    }
    // Another program's database is recognised before anything is written to the file, so it
    // is set aside exactly as it was found.
    const int queried = QueryText(db, kIsProfileSql, text);
    return passes(queried, text, "1", "it holds another program's tables, not a profile");
}

// Errors that say the file cannot be written here, now: read it instead.
bool IsUnwritable(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR ||
           primary == SQLITE_FULL || primary == SQLITE_PERM || primary == SQLITE_AUTH;
}

}  // namespace

SqliteStore::Attempt SqliteStore::TryOpen(const std::string& path) {
    Attempt attempt;
    auto store = std::unique_ptr<SqliteStore>(new SqliteStore(path));
    auto fail = [&](int rc, std::string reason) {
        attempt.damaged = IsDamage(rc);
        attempt.unwritable = !attempt.damaged && IsUnwritable(rc);
        attempt.reason = std::move(reason);
        return std::move(attempt);
    };
    int rc = sqlite3_open_v2(path.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(store->db_, rc));
    sqlite3_extended_result_codes(store->db_, 1);
    // Another copy of the game holding the file gets a moment to finish its write.
    sqlite3_busy_timeout(store->db_, 100);

    if (!CheckFile(store->db_, attempt.damaged, attempt.reason, rc)) {
        attempt.unwritable = !attempt.damaged && IsUnwritable(rc);
        return attempt;
    }
    // SQLite opens a file it may not write for reading without saying so.
    if (sqlite3_db_readonly(store->db_, "main") == 1) {
        return fail(SQLITE_READONLY, "the file is read-only");
    }
    std::string text;
    rc = QueryText(store->db_, "PRAGMA journal_mode=WAL", text);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(store->db_, rc));
    if (text != "wal") return fail(SQLITE_READONLY, "its journal cannot be written here");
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

SqliteStore::Attempt SqliteStore::TryOpenReadOnly(const std::string& path) {
    Attempt attempt;
    // Plainly first (it sees a journal left by a crash); in a folder where the journal's index
    // cannot be made, the file as it stands.
    for (int pass = 0; pass < 2 && !attempt.store; ++pass) {
        auto store = std::unique_ptr<SqliteStore>(new SqliteStore(path));
        const std::string name = pass == 0 ? path : ImmutableUri(path);
        int rc = sqlite3_open_v2(name.c_str(), &store->db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                 nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(store->db_, 1);
            sqlite3_busy_timeout(store->db_, 100);
            if (!CheckFile(store->db_, attempt.damaged, attempt.reason, rc)) {
                if (attempt.damaged) return attempt;
                continue;
            }
            std::string text;
            rc = QueryText(store->db_, "SELECT count(*) FROM pragma_table_info('profile')", text);
            // A file with no table yet reads as an empty profile.
            if (rc == SQLITE_OK && text != "0") {
                rc =
                    sqlite3_prepare_v3(store->db_, "SELECT type, value FROM profile WHERE key = ?1",
                                       -1, SQLITE_PREPARE_PERSISTENT, &store->select_, nullptr);
            }
        }
        if (rc != SQLITE_OK) {
            attempt.reason = ErrorText(store->db_, rc);
            continue;
        }
        store->readOnly_ = true;
        attempt.store = std::move(store);
    }
    return attempt;
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, const Clock& clock,
                                               Opened* how) {
    Opened opened = Opened::Writable;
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
        Log("profile: " + path + " is damaged or not a profile (" + attempt.reason +
            "); moved it to " + target + " and started a fresh profile");
        opened = Opened::SetAside;
        attempt = TryOpen(path);
    }
    if (!attempt.store && attempt.unwritable) {
        const std::string why = attempt.reason;
        attempt = TryOpenReadOnly(path);
        if (attempt.store) {
            Log("profile: " + path + " cannot be written (" + why +
                "); reading it, and this run's progress stays in memory only");
            opened = Opened::ReadOnly;
        }
    }
    if (!attempt.store) {
        Log("profile: cannot open " + path + " (" + attempt.reason + ")");
        return nullptr;
    }
    if (how != nullptr) *how = opened;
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
    if (depth_ > 0 || readOnly_) {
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

std::optional<StoredValue> SqliteStore::Decode(sqlite3_stmt* row, int first, std::string_view key) {
    const int type = sqlite3_column_int(row, first);
    const int column = sqlite3_column_type(row, first + 1);
    std::optional<StoredValue> value;
    if (type == kInt && column == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, first + 1);
        if (number >= INT_MIN && number <= INT_MAX) value = static_cast<int>(number);
    } else if (type == kFloat && column == SQLITE_FLOAT) {
        value = static_cast<float>(sqlite3_column_double(row, first + 1));
    } else if (type == kString && column == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, first + 1));
        value = std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, first + 1)));
    }
    if (!value) {
        LogOnce("sqlite-damaged " + path_ + " " + std::string(key),
                "profile: key " + QuoteInput(key) + " in " + path_ +
                    " holds a value that does not match its type; using the default");
    }
    return value;
}

std::optional<StoredValue> SqliteStore::Read(std::string_view key) {
    if (auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
    if (select_ == nullptr) return std::nullopt;  // a read-only file without a table yet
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
    std::optional<StoredValue> value = Decode(select_, 0, key);
    sqlite3_reset(select_);
    return value;
}

std::map<std::string, StoredValue, std::less<>> SqliteStore::ReadAll() {
    std::map<std::string, StoredValue, std::less<>> values;
    if (select_ == nullptr) return values;
    sqlite3_stmt* all = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM profile", -1, &all, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(all);
        if (rc != SQLITE_ROW) break;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        std::string key(text != nullptr ? text : "",
                        static_cast<size_t>(sqlite3_column_bytes(all, 0)));
        if (auto value = Decode(all, 1, key)) values.insert_or_assign(key, std::move(*value));
    }
    if (rc != SQLITE_DONE) {
        Log("profile: cannot read all of " + path_ + " (" + sqlite3_errmsg(db_) +
            "); the keys not read give their defaults");
    }
    sqlite3_finalize(all);
    for (const auto& [key, value] : unsaved_)
        values.insert_or_assign(key, value);
    return values;
}

int SqliteStore::Bind(std::string_view key, const StoredValue& value) {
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
    return rc;
}

void SqliteStore::Write(std::string_view key, StoredValue value) {
    if (readOnly_) {
        LogOnce("sqlite-readonly " + path_ + " " + std::string(key),
                "profile: " + path_ + " cannot be written; key " + QuoteInput(key) +
                    " keeps its new value in memory for this run");
        unsaved_.insert_or_assign(std::string(key), std::move(value));
        return;
    }
    if (Bind(key, value) == SQLITE_DONE) {
        unsaved_.erase(std::string(key));
        if (depth_ > 0) pending_.insert_or_assign(std::string(key), std::move(value));
        return;
    }
    ReportRefused("key " + std::string(key));
    unsaved_.insert_or_assign(std::string(key), std::move(value));
}

SqliteStore::Outcome SqliteStore::WriteBatch(const Batch& batch, std::string& error) {
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        for (const auto& [key, value] : batch) {
            rc = Bind(key, value);
            if (rc != SQLITE_DONE) break;
            rc = SQLITE_OK;
        }
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            Exec("ROLLBACK");
        }
    } else {
        error = sqlite3_errmsg(db_);
    }
    if (rc == SQLITE_OK) return Outcome::Landed;
    return IsBusy(rc) ? Outcome::Busy : Outcome::Refused;
}

}  // namespace bonbon::engine
