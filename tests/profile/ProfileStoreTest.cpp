/*
 * Checks how the profile is stored, from the master list of keys up to a database file whose
 * writer is killed midway. The first tests match concrete keys to patterns and read typed values
 * through DataManager on the in-memory store. The ProfileFile tests open real files in a temporary
 * folder, where OpenProfile gives a queued store or, if the place is unusable, a memory store.
 * Since a queued store answers from its own values before they are on disk, tests call Flush,
 * Close or destroy it first, then read the file through a separate store. Cases that need lost
 * rights or a sudden death run in a forked child that reports through a pipe.
 */
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/QueuedStore.h"
#include "engine/Random.h"
#include "engine/SqliteStore.h"
#include "engine/TextNumber.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileFixture.h"
#include "profile/ProfileKeys.h"
#include "profile/SoundSetting.h"

namespace bonbon::profile::testing {
namespace {

namespace fs = std::filesystem;
using engine::LogCapture;

// A pattern is literal text with placeholders: {n} takes a number and {day} exactly eight digits.
// So "Getskill_play220240131" splits into "Getskill_play2" and the day 20240131, and the 2 before
// the date stays part of the name. Case matters, as "db_Gold" finds nothing.
TEST(ProfileKeys, ConcreteKeysFindTheirEntry) {
    struct Case {
        const char* key;
        const char* pattern;  // nullptr: not a profile key
    };
    const Case cases[] = {
        {"DB_FirstLogin", "DB_FirstLogin"},
        {"DB_FirstLogin1", "DB_FirstLogin1"},
        {"DB_GoogleID", "DB_GoogleID"},
        {"skill_spoon", "skill_spoon"},
        {"skill_spoon20240131", "skill_spoon{day}"},
        {"Getskill_play220240131", "Getskill_play2{day}"},
        {"play120240131", "play1{day}"},
        {"DB_LevelStar_12", "DB_LevelStar_{n}"},
        {"DB_SkillOpen_10", "DB_SkillOpen_{n}"},
        {"FB_levelnum20240131", "FB_levelnum{day}"},
        {"3ChallengeCHALLENGE_TITLE_7", "{n}Challenge{title}"},
        {"DB_GoogleRewardGBForWin12Start_3", "DB_GoogleRewardGBForWin{n}Start_{n}"},
        {"FB_getcoin2024013", nullptr},  // a day has eight digits
        {"DB_LevelStar_", nullptr},
        {"DB_LevelStar_x", nullptr},
        {"Challenge", nullptr},
        {"db_Gold", nullptr},
    };
    for (const Case& c : cases) {
        const ProfileKey* entry = FindProfileKey(c.key);
        if (c.pattern == nullptr) {
            EXPECT_EQ(entry, nullptr) << c.key;
        } else {
            // ASSERT rather than EXPECT, because the next line dereferences the entry.
            ASSERT_NE(entry, nullptr) << c.key;
            EXPECT_EQ(entry->pattern, c.pattern);
        }
    }
    EXPECT_EQ(FindProfileKey("DB_GoogleID")->type, KeyType::String);
    EXPECT_EQ(FindProfileKey("DB_GoogleID")->fallback, "");
}

// insert reports false for a pattern already seen, which is how duplicates show. Only Int entries
// have their default parsed; Float and String defaults are not examined here.
TEST(ProfileKeys, EntriesAreDistinctAndDefaultsFitTheirType) {
    std::set<std::string_view> patterns;
    for (const ProfileKey& entry : MasterKeys()) {
        EXPECT_TRUE(patterns.insert(entry.pattern).second) << entry.pattern;
        EXPECT_FALSE(entry.owner.empty()) << entry.pattern;
        if (entry.type == KeyType::Int) {
            EXPECT_TRUE(engine::TryParseInt(entry.fallback)) << entry.pattern;
        }
    }
}

class ProfileValues : public ProfileTest {};

TEST_F(ProfileValues, EachTypeReadsBackAndAbsentKeysGiveTheDefault) {
    // The type of the default selects which GetDBKey is called, so 7, "English" and 0.5f each ask
    // for a different type. The float values have exact binary forms and can be compared with ==.
    EXPECT_EQ(dm().GetDBKey("db_gold", 7), 7);
    EXPECT_EQ(dm().GetDBKey("DB_language", "English"), "English");
    EXPECT_EQ(dm().GetDBKey("volume", 0.5f), 0.5f);
    dm().SaveDBKey("db_gold", 120);
    dm().SaveDBKey("DB_language", "Chinese");
    dm().SaveDBKey("volume", 0.25f);
    EXPECT_EQ(dm().GetDBKey("db_gold", 7), 120);
    EXPECT_EQ(dm().GetDBKey("DB_language", "English"), "Chinese");
    EXPECT_EQ(dm().GetDBKey("volume", 0.5f), 0.25f);
}

TEST_F(ProfileValues, TextWhereANumberIsExpectedReadsAsTheDefaultLoggedOnce) {
    dm().SaveDBKey("db_gold", "a lot");
    LogCapture log;
    EXPECT_EQ(dm().GetDBKey("db_gold", 0), 0);
    EXPECT_EQ(dm().GetDBKey("db_gold", 0), 0);
    EXPECT_EQ(dm().GetDBKey("db_gold", 0.0f), 0.0f);
    // Three reads give two lines: the int read logs once although it is repeated, and the float
    // read logs separately.
    EXPECT_EQ(log.Count("db_gold"), 2);  // once per type asked
}

TEST_F(ProfileValues, SoundSwitchesAreStoredInvertedAndLoadedOncePerRun) {
    loadSoundSetting();
    EXPECT_TRUE(dm().profile.MusicSwitch);  // a new profile has both on
    EXPECT_TRUE(dm().profile.SoundSwitch);
    SaveSoundSetting(false, true);
    // Off is stored as 1 and on as 0. The default of -1 tells a stored 0 from a key that was never
    // written.
    EXPECT_EQ(dm().GetDBKey("MusicSwitch", -1), 1);
    EXPECT_EQ(dm().GetDBKey("SoundSwitch", -1), 0);
    // Saving changes the store but not the switches of this run, and a second load is skipped, so
    // MusicSwitch stays true until the flag asks for loading again.
    loadSoundSetting();  // already loaded in this run
    EXPECT_TRUE(dm().profile.MusicSwitch);
    // Despite its name, true means the settings still have to be loaded.
    dm().profile.bloadSoundSetting = true;  // the next run
    loadSoundSetting();
    EXPECT_FALSE(dm().profile.MusicSwitch);
    EXPECT_TRUE(dm().profile.SoundSwitch);
}

class ProfileFile : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "bonbon-profile-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, so it needs the string's own writable buffer,
        // and pattern then holds the real folder name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        fs::remove_all(dir_);
        ProfileTest::TearDown();
    }
    std::string dir_;
};

TEST_F(ProfileFile, DefaultPathFollowsXdgThenHome) {
    const char* xdg = getenv("XDG_DATA_HOME");
    // Copied into strings because later setenv calls may invalidate what getenv returned. After
    // that xdg serves only as a null check.
    const std::string savedXdg = xdg ? xdg : "";
    const std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(DefaultProfilePath(), "/data/xdg/bonbon/profile.db");
    // The XDG rules say a relative path is to be ignored, so the default under HOME applies, as it
    // does when the variable is unset.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(DefaultProfilePath(), "/home/player/.local/share/bonbon/profile.db");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultProfilePath(), "/home/player/.local/share/bonbon/profile.db");
    // The variable is unset at this point, which is already right if it was absent to begin with.
    if (xdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(ProfileFile, OpenProfileMakesItsFolderAndKeepsValues) {
    const std::string path = dir_ + "/deep/folder/profile.db";
    {
        auto store = OpenProfile(path);
        // The cast tells the file-backed store from the memory fallback, which would also accept
        // the value but lose it when the block ends.
        ASSERT_NE(dynamic_cast<engine::QueuedStore*>(store.get()), nullptr);
        store->SetInt("db_gold", 42);
    }
    EXPECT_EQ(OpenProfile(path)->GetInt("db_gold", 0), 42);
}

TEST_F(ProfileFile, DamagedProfileIsSetAsideWithTheRunsTimestamp) {
    const std::string path = dir_ + "/profile.db";
    std::ofstream(path) << "garbage that is not a database at all, not even close";
    LogCapture log;
    auto store = OpenProfile(path);
    ASSERT_NE(dynamic_cast<engine::QueuedStore*>(store.get()), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    // The suffix comes from the run's test clock, 31 January 2024 at 12:00:00, so the name can be
    // predicted exactly.
    EXPECT_TRUE(fs::exists(path + ".corrupt-20240131-120000"));
    EXPECT_EQ(store->GetInt("DB_FirstLogin", 0), 0);  // a fresh profile
}

TEST_F(ProfileFile, UnusableLocationFallsBackToMemoryWithALine) {
    std::ofstream(dir_ + "/file") << "x";
    LogCapture log;
    auto store = OpenProfile(dir_ + "/file/profile.db");  // a folder that is a file
    ASSERT_NE(dynamic_cast<engine::MemoryStore*>(store.get()), nullptr);
    EXPECT_TRUE(log.Contains("in memory only"));
    store->SetInt("db_gold", 5);
    EXPECT_EQ(store->GetInt("db_gold", 0), 5);
}

// Runs `body` in a child process and returns what it wrote to `out`. The child drops root's
// rights first, for a file or folder that is read-only means nothing to root.
std::string InChild(const std::function<void(std::ostream& out)>& body) {
    // Dropped rights and lowered limits cannot be taken back in general, so they are confined to a
    // child. A gtest failure recorded there would not reach the parent either, hence the plain
    // text sent through the pipe.
    int fds[2];
    if (pipe(fds) != 0) return "<no pipe>";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // The group goes first: once the user id is no longer root, the process may not change its
        // group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        std::ostringstream out;
        body(out);
        const std::string text = out.str();
        const bool sent =
            write(fds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        // _exit skips the exit handlers and static destructors that the child shares with the test
        // program, and the fixture's clean-up along with them.
        _exit(sent ? 0 : 4);
    }
    // While the parent held its own copy of the write end, read would never report the end of the
    // data.
    close(fds[1]);
    std::string text;
    char buffer[512];
    // Reading comes before waitpid: a child with more text than the pipe holds would block in
    // write while the parent waited for it to exit.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        text += "<child status " + std::to_string(status) + ">";
    return text;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ProfileFile, AProfileThatCannotBeWrittenIsReadWholeAndKeepsWritesInMemory) {
    struct Case {
        const char* name;
        mode_t folderMode;
        mode_t fileMode;
        bool fullDisk;  // no file may grow: the disk is full at start
    };
    const Case cases[] = {
        {"read-only file", 0777, 0444, false},
        {"read-only folder", 0555, 0666, false},
        {"full disk", 0777, 0666, true},
    };
    // mkdtemp creates the folder for its owner only, so a child that has given up root could not
    // even enter it.
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = dir_ + "/" + c.name;
        const std::string path = folder + "/profile.db";
        fs::create_directory(folder);
        {
            // Written and closed before the modes change, so the bytes taken below are those of a
            // finished file.
            auto store = engine::SqliteStore::Open(path, *clock_);
            ASSERT_TRUE(store);
            store->SetInt("db_gold", 250);
            store->SetInt("DB_FirstLogin", 1);
        }
        const std::string before = FileBytes(path);
        // chmod sets the mode exactly, whereas modes given at creation are reduced by the umask.
        ASSERT_EQ(chmod(path.c_str(), c.fileMode), 0);
        ASSERT_EQ(chmod(folder.c_str(), c.folderMode), 0);
        const std::string report = InChild([&](std::ostream& out) {
            if (c.fullDisk) {
                // Writing past the file size limit normally kills the process with SIGXFSZ. With
                // the signal ignored the write fails with an error, as on a full disk. The limit
                // does not apply to pipes, so the report still gets out.
                signal(SIGXFSZ, SIG_IGN);
                const rlimit none{0, 0};
                setrlimit(RLIMIT_FSIZE, &none);
            }
            LogCapture log;
            // Starts as the opposite of what is expected, so the 1 in the report proves that
            // OpenProfile set it.
            ProfileState state = ProfileState::Saved;
            auto store = OpenProfile(path, &state);
            out << "gold " << store->GetInt("db_gold", 0) << " first "
                << store->GetInt("DB_FirstLogin", 0) << " state " << static_cast<int>(state);
            // db_gold is written twice and skill_spoon once, but refusals are logged once per key,
            // so the report says "refused 2" and reading gives the later value, 8.
            store->SetInt("db_gold", 7);
            store->SetInt("db_gold", 8);
            store->SetInt("skill_spoon", 2);
            // The queue is drained first so that the refusals have happened before the lines are
            // counted.
            store->Flush();
            out << " now " << store->GetInt("db_gold", 0) << " lines " << log.Lines().size()
                << " refused " << log.Count("keeps its new value in memory");
            for (const std::string& line : log.Lines())
                out << "\n" << line;
        });
        // Write permission on the folder is needed again for TearDown to delete what is in it.
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        // Read whole, told as not saved, every write refused with one line per key.
        EXPECT_TRUE(report.starts_with("gold 250 first 1 state 1 now 8 lines 3 refused 2"))
            << report;
        EXPECT_EQ(FileBytes(path), before);
    }
}

TEST_F(ProfileFile, AWriteUnderAnotherProcesssLockNeitherWaitsNorIsLost) {
    const std::string path = dir_ + "/profile.db";
    auto store = OpenProfile(path);
    store->SetInt("db_gold", 10);
    // Lands the first value before the other store takes the lock, so only the later writes have
    // to wait in the queue.
    store->Flush();
    LogCapture log;
    auto other = engine::SqliteStore::Open(path, *clock_);
    ASSERT_TRUE(other);
    // The other copy holds the write lock for as long as its transaction runs.
    other->Transaction([&] {
        other->SetInt("DB_LoveCount", 5);
        store->SetInt("db_gold", 20);
        store->Transaction([&] {
            store->SetInt("skill_spoon", 3);
            store->SetInt("db_gold", 25);
        });
        EXPECT_EQ(store->GetInt("db_gold", 0), 25);  // the game sees its values at once
        EXPECT_EQ(log.Count("refused"), 0);
    });
    // Called only after the other transaction has ended: SQLite allows one writer at a time, so
    // the queued writes cannot land before that.
    store->Flush();
    EXPECT_EQ(log.Count("refused"), 0);
    // A third store reads the file itself, since the first would answer from its own values. The
    // last write, 25, must have replaced both 10 and 20.
    auto reader = engine::SqliteStore::Open(path, *clock_);
    EXPECT_EQ(reader->GetInt("db_gold", 0), 25);
    EXPECT_EQ(reader->GetInt("skill_spoon", 0), 3);
    EXPECT_EQ(reader->GetInt("DB_LoveCount", 0), 5);
}

TEST_F(ProfileFile, ACleanQuitWaitsForTheQueue) {
    const std::string path = dir_ + "/profile.db";
    auto store = OpenProfile(path);
    for (int i = 0; i < 200; ++i)
        store->SetInt("k" + std::to_string(i), i);
    // No Flush comes before this, so Close alone has to bring all 200 queued writes to the file.
    store->Close();
    LogCapture log;
    store->SetInt("late", 1);  // after the quit: kept for the run, said once
    EXPECT_EQ(store->GetInt("late", 0), 1);
    EXPECT_EQ(log.Count("is closed"), 1);
    auto file = engine::SqliteStore::Open(path, *clock_);
    // Exactly 200 shows two things: no queued write was lost, and the late key did not get into
    // the file.
    EXPECT_EQ(file->ReadAll().size(), 200u);
}

TEST_F(ProfileFile, ATransactionThatThrowsLeavesNoValueBehind) {
    auto store = OpenProfile(dir_ + "/profile.db");
    store->SetInt("db_gold", 100);
    EXPECT_THROW(store->Transaction([&] {
        store->SetInt("db_gold", 0);
        store->SetInt("skill_brush", 9);
        throw std::runtime_error("purchase interrupted");
    }),
                 std::runtime_error);
    // The running store must take back both values at once: the old 100 returns, and skill_brush
    // is absent again, which the default -1 shows.
    EXPECT_EQ(store->GetInt("db_gold", -1), 100);
    EXPECT_EQ(store->GetInt("skill_brush", -1), -1);
    // The old store is destroyed before the file is opened again; assignment alone would open the
    // second while the first still existed.
    store.reset();
    store = OpenProfile(dir_ + "/profile.db");
    EXPECT_EQ(store->GetInt("db_gold", -1), 100);
    EXPECT_EQ(store->GetInt("skill_brush", -1), -1);
}

// A child writes numbered keys through the game's profile and, after every tenth, waits for
// them to land and reports it; it is killed at a seeded moment. What it reported is in the file,
// and the file holds the writes in their order: only what was still queued is lost.
TEST_F(ProfileFile, AKillLosesAtMostWhatWasStillQueued) {
    const std::string path = dir_ + "/profile.db";
    // A fixed seed repeats the same sequence of report counts on each run, though the exact
    // instant of the kill still varies. The rounds share one file, so each child opens what the
    // previous kill left behind.
    engine::Random random(20240131);
    for (int round = 0; round < 20; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            auto store = OpenProfile(path);
            // The bound is far more than a child should reach before it is killed; one that
            // finishes exits normally and fails the WIFSIGNALED check.
            for (int i = 0; i < 100000; ++i) {
                store->SetInt("r" + std::to_string(round) + "_" + std::to_string(i), i);
                // Only i = 9, 19, 29 and so on go further. The number is sent after Flush returns,
                // so a report of 29 promises that keys 0 to 29 are in the file.
                if (i % 10 != 9) continue;
                store->Flush();
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
            _exit(0);
        }
        close(fds[1]);
        const int killAfter = random.Range(1, 20);
        int landed = -1;
        for (int n = 0; n < killAfter && read(fds[0], &landed, sizeof landed) == sizeof landed;)
            ++n;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The child may have sent more reports between the last read and the kill. They are still
        // in the pipe and count as promises too, so landed moves on to the last one.
        for (int value; read(fds[0], &value, sizeof value) == sizeof value;)
            landed = value;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself: " << status;

        auto file = engine::SqliteStore::Open(path, *clock_);
        // The underscore keeps the rounds apart: "r1_" does not match keys of round 10.
        const std::string prefix = "r" + std::to_string(round) + "_";
        int present = 0;
        // Counts the unbroken run from key 0, since a missing key reads as -1 and ends the loop.
        // If landed is 29, keys 0 to 29 exist and present is at least 30, hence the strict
        // comparison below.
        while (file->GetInt(prefix + std::to_string(present), -1) == present)
            ++present;
        EXPECT_GT(present, landed) << "round " << round;
        // Nothing after the first missing key: the writes land in order.
        int ofRound = 0;
        for (const auto& [key, value] : file->ReadAll())
            ofRound += key.starts_with(prefix) ? 1 : 0;
        EXPECT_EQ(ofRound, present) << "round " << round;
    }
}

}  // namespace
}  // namespace bonbon::profile::testing
