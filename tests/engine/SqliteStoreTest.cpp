/*
 * Checks the SQLite key-value store against real files in a temporary folder: types and defaults,
 * transactions, damaged files, refused writes and a killed writer. Most tests write through the
 * store, close it and open it again, so that the values read come from the file and not from
 * memory. A second, plain SQLite connection plays the other program that inspects, edits or locks
 * the same file. The clock is fixed, which makes the name given to a damaged file predictable.
 */
#include "engine/SqliteStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"

namespace {

namespace fs = std::filesystem;
using bonbon::engine::LogCapture;
using bonbon::engine::SqliteStore;
using bonbon::engine::TestClock;

// A raw connection to the profile file, to look at it as another program would.
class RawDb {
  public:
    // The result is not checked here: a failed open shows up in the first Exec or Text.
    explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    // Closing also rolls back a transaction left open and so drops its locks, which the
    // refused-write test uses to let the store write again.
    ~RawDb() { sqlite3_close(db_); }
    // ASSERT leaves only this function, so after a failure the calling test still runs on.
    void Exec(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
    }
    // Returns the first column of the first row. "<error>" stands for bad SQL or no row, while a
    // NULL value reads as an empty string.
    std::string Text(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string out = "<error>";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            // Copied before the finalize below, which ends the life of SQLite's text pointer.
            out = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(stmt);
        return out;
    }

  private:
    sqlite3* db_ = nullptr;
};

class SqliteStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable string, which afterwards holds
        // the real folder name.
        std::string pattern = (fs::temp_directory_path() / "bonbon-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (fs::path(dir_) / "profile.db").string();
        // Several tests expect exactly one logged line, so what an earlier test logged must not
        // silence it.
        bonbon::engine::ResetLogOnce();
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<SqliteStore> Open() { return SqliteStore::Open(path_, clock_); }
    void WriteFile(const std::string& path, const std::string& bytes) {
        // Writes the full length of the string, zero bytes included, and the temporary stream
        // closes the file when the statement ends.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string dir_;
    std::string path_;
    TestClock clock_{{2024, 5, 6, 7, 8, 9}};
};

TEST_F(SqliteStoreTest, ValuesKeepTheirTypeAcrossReopen) {
    const std::string hostileKey = "x'); DROP TABLE profile; --";
    {
        auto store = Open();
        ASSERT_TRUE(store);
        store->SetInt("db_gold", INT_MIN);
        store->SetInt("DB_LoveCount", INT_MAX);
        store->SetFloat("volume", 0.1f);
        // The length 8 is given because the text holds a zero byte; without it the string would
        // stop after "zh".
        store->SetString("DB_language", std::string("zh\0CN \"'", 8));
        store->SetString(hostileKey, "");
        store->SetInt("db_gold", 250);  // overwrite
    }
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("db_gold", -1), 250);
    EXPECT_EQ(store->GetInt("DB_LoveCount", -1), INT_MAX);
    EXPECT_EQ(store->GetFloat("volume", -1.0f), 0.1f);
    EXPECT_EQ(store->GetString("DB_language", "?"), std::string("zh\0CN \"'", 8));
    EXPECT_EQ(store->GetString(hostileKey, "?"), "");
    EXPECT_EQ(store->GetInt("absent", 17), 17);
    EXPECT_EQ(store->GetString("absent", "dflt"), "dflt");
    store.reset();
    RawDb raw(path_);
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    // Six writes but five rows: the second db_gold replaced the first, the hostile key was stored
    // as plain text, and reading absent keys added nothing.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM profile"), "5");
}

TEST_F(SqliteStoreTest, MismatchedOrDamagedValuesGiveTheDefaultAndLogOnce) {
    {
        auto store = Open();
        store->SetString("db_gold", "lots");
        store->SetInt("DB_language", 3);
    }
    {
        // Values edited by another program: a number row holding text, one too large for 32
        // bits, and an unknown type code.
        RawDb raw(path_);
        // 1099511627776 is 2^40, far above INT_MAX (2147483647). The 2.5 must give the default
        // too, not be cut to 2.
        raw.Exec(
            "INSERT INTO profile VALUES('text_int', 0, 'abc'), ('huge', 0, 1099511627776),"
            "('odd', 9, 1), ('real_int', 0, 2.5)");
    }
    auto store = Open();
    LogCapture log;
    // The second round must return the same defaults but add no lines: six bad keys, six lines in
    // all.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(store->GetInt("db_gold", 5), 5);
        EXPECT_EQ(store->GetString("DB_language", "en"), "en");
        EXPECT_EQ(store->GetInt("text_int", 6), 6);
        EXPECT_EQ(store->GetInt("huge", 7), 7);
        EXPECT_EQ(store->GetInt("odd", 8), 8);
        EXPECT_EQ(store->GetInt("real_int", 9), 9);
    }
    EXPECT_EQ(log.Lines().size(), 6u);
    EXPECT_EQ(log.Count("db_gold"), 1);
    EXPECT_EQ(log.Count("text_int"), 1);
    EXPECT_EQ(log.Count("huge"), 1);
}

TEST_F(SqliteStoreTest, TransactionLandsWholeOrNotAtAll) {
    auto store = Open();
    store->SetInt("db_gold", 100);
    store->Transaction([&] {
        store->SetInt("db_gold", 40);
        store->Transaction([&] { store->SetInt("skill_spoon", 1); });  // joins the outer one
        EXPECT_EQ(store->GetInt("db_gold", 0), 40);                    // seen inside
    });
    // The inner transaction has already returned normally when the outer one throws, yet its
    // skill_brush must go as well, since it was only part of the outer one.
    EXPECT_THROW(store->Transaction([&] {
        store->SetInt("db_gold", 0);
        store->Transaction([&] { store->SetInt("skill_brush", 9); });
        throw std::runtime_error("purchase interrupted");
    }),
                 std::runtime_error);
    store->SetInt("after", 1);  // the store is usable after a rolled-back transaction
    // Closes first, because plain assignment would open the second store while the old one still
    // held the file.
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("db_gold", -1), 40);
    EXPECT_EQ(store->GetInt("skill_spoon", -1), 1);
    // The default comes back, so the key was never stored.
    EXPECT_EQ(store->GetInt("skill_brush", -1), -1);
    EXPECT_EQ(store->GetInt("after", -1), 1);
}

TEST_F(SqliteStoreTest, DamagedFileIsSetAsideAndAFreshProfileStarts) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The 16-byte header is the one a real SQLite file starts with, its zero byte included, hence
    // the explicit length. With 4080 bytes of filler it makes 4096.
    std::vector<Case> cases = {
        {"text file", "this is not a database, just some text that is long enough"},
        {"damaged header", std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f')},
    };
    // Databases made here and read back as bytes.
    auto made = [&](const std::string& sql) {
        // Starts each made database from nothing, so tables of an earlier case cannot leak into
        // it.
        fs::remove(path_ + ".other");
        {
            // The inner scope closes the connection before the bytes are read, so the file is
            // complete.
            RawDb other(path_ + ".other");
            other.Exec(sql);
        }
        return ReadFile(path_ + ".other");
    };
    // Another program's database, whose "profile" table has other columns; one with no such
    // table but tables of its own; and a profile whose pages a lost table left behind (the
    // check reports them over several lines).
    cases.push_back({"other program", made("CREATE TABLE profile(name TEXT)")});
    cases.push_back({"other program's tables", made("CREATE TABLE settings(name TEXT, v)")});
    cases.push_back(
        {"orphaned pages",
         made("CREATE TABLE profile(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
              "CREATE TABLE lost(x); INSERT INTO lost VALUES(randomblob(3000));"
              "PRAGMA writable_schema=ON; DELETE FROM sqlite_schema WHERE name = 'lost'")});
    // The suffix is the fixed clock's 2024-05-06 07:08:09 written without separators.
    const std::string aside = path_ + ".corrupt-20240506-070809";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path_);
        fs::remove(aside);
        fs::remove(aside + "-2");
        WriteFile(path_, c.bytes);
        // With the first name taken, the damaged file has to go to the name ending in -2.
        WriteFile(aside, "an earlier damaged profile");  // never overwritten
        LogCapture log;
        auto store = Open();
        ASSERT_TRUE(store);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("profile.db is damaged")) << log.Lines()[0];
        // One line that reads as a sentence, whatever the check reported.
        EXPECT_EQ(log.Lines()[0].find_first_of("\n\\*"), std::string::npos) << log.Lines()[0];
        EXPECT_TRUE(log.Contains(aside + "-2")) << log.Lines()[0];
        // Compared as a bool so that a failure does not print thousands of raw bytes.
        EXPECT_TRUE(ReadFile(aside + "-2") == c.bytes);  // unchanged, byte for byte
        EXPECT_EQ(ReadFile(aside), "an earlier damaged profile");
        EXPECT_EQ(store->GetInt("db_gold", 0), 0);
        store->SetInt("db_gold", 3);
        store.reset();
        // The temporary store closes when this statement ends, so the next case removes a file
        // nobody holds.
        EXPECT_EQ(Open()->GetInt("db_gold", 0), 3);
    }
}

TEST_F(SqliteStoreTest, UnusableFolderGivesNoStoreAndOneLine) {
    LogCapture log;
    // SQLite creates a missing file but not missing folders, so the open must fail.
    EXPECT_EQ(SqliteStore::Open(dir_ + "/missing/folder/profile.db", clock_), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("cannot open"));
}

TEST_F(SqliteStoreTest, RefusedWriteIsLoggedOnceAndKeptInMemory) {
    auto store = Open();
    store->SetInt("db_gold", 10);
    // Held by pointer so that the lock can be dropped halfway through the test.
    auto blocker = std::make_unique<RawDb>(path_);
    blocker->Exec("BEGIN EXCLUSIVE");  // another program holds the file
    LogCapture log;
    store->SetInt("db_gold", 20);
    store->SetString("DB_language", "fr");
    store->Transaction([&] { store->SetInt("skill_spoon", 2); });
    // Three writes were refused, one of them inside a transaction, but only one line may appear.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("refused")) << log.Lines()[0];
    // The file still holds 10, so 20 can only come from memory.
    EXPECT_EQ(store->GetInt("db_gold", 0), 20);
    EXPECT_EQ(store->GetString("DB_language", ""), "fr");
    EXPECT_EQ(store->GetInt("skill_spoon", 0), 2);

    blocker.reset();
    store->SetInt("db_gold", 30);  // the disk takes writes again
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("db_gold", 0), 30);
    // The later successful write of db_gold did not carry the refused values to the file with it.
    EXPECT_EQ(store->GetString("DB_language", "none"), "none");  // lived for that run only
}

// A child process writes numbered keys and reports each write after the call returns; it is
// killed at a seeded moment. Every reported write must be in the file, and the file intact.
TEST_F(SqliteStoreTest, ReportedWritesSurviveSigkill) {
    // The fixed seed makes the kill points the same in each run.
    bonbon::engine::Random random(20240506);
    int totalReported = 0;
    // The rounds share one file, so each child after the first opens a profile whose last writer
    // was killed.
    for (int round = 0; round < 50; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        // The parent holds no SQLite connection here, as the previous round's raw one closed with
        // its scope; connections must not be carried across a fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            auto store = SqliteStore::Open(path_, clock_);
            if (!store) _exit(3);
            // The bound is far above the at most 40 reports the parent waits for, so the child
            // should still be writing when it is killed.
            for (int i = 0; i < 100000; ++i) {
                store->SetInt("r" + std::to_string(round) + "_" + std::to_string(i), i);
                if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
            // _exit skips destructors and exit handlers, so the child never runs the fixture's
            // TearDown, which would delete the folder under the parent.
            _exit(0);
        }
        // Without this the parent's own write end would keep the pipe open, and the draining loop
        // below would never see its end.
        close(pipeFds[1]);
        const int killAfter = random.Range(1, 40);
        std::vector<int> reported;
        int value = 0;
        while (static_cast<int>(reported.size()) < killAfter &&
               read(pipeFds[0], &value, sizeof value) == sizeof value) {
            reported.push_back(value);
        }
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so none of its writes or locks can overlap the
        // checks.
        waitpid(child, &status, 0);
        // Reports sent between the last read and the kill are still in the pipe, and their writes
        // were promised too.
        while (read(pipeFds[0], &value, sizeof value) == sizeof value)
            reported.push_back(value);
        close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself: " << status;
        // Fails if the pipe ended early, for example because the child could not open the store.
        ASSERT_GE(static_cast<int>(reported.size()), killAfter);
        totalReported += static_cast<int>(reported.size());

        RawDb raw(path_);
        ASSERT_EQ(raw.Text("PRAGMA integrity_check"), "ok") << "round " << round;
        const std::string prefix = "r" + std::to_string(round) + "_";
        for (int i : reported) {
            ASSERT_EQ(raw.Text("SELECT value FROM profile WHERE key = '" + prefix +
                               std::to_string(i) + "'"),
                      std::to_string(i))
                << "round " << round;
        }
    }
    RawDb raw(path_);
    // At least, not equal: a write may have landed just before the kill cut off its report.
    EXPECT_GE(std::stoi(raw.Text("SELECT count(*) FROM profile")), totalReported);
}

}  // namespace
