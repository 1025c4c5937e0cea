/*
 * Checks the start-up routine: which keys and boosters a new, an old and a returning profile
 * receive, what a pause stores, and how the optional time request behaves. Start() swaps the
 * routine's outward steps for recorders and runs Init, and Restart() repeats that on the same
 * store with fresh per-run state. The tests then compare the recorded calls, the store's contents,
 * the run's fields and the captured log. Settings for the time request have to be in place before
 * Init, so those tests call Create and Init themselves against a local server that stays silent.
 */
#include "profile/InitGame.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "profile/NetworkTime.h"
#include "profile/ProfileFixture.h"
#include "profile/ProfileKeys.h"
#include "profile/SoundSetting.h"
#include "profile/Util.h"

namespace bonbon::profile::testing {
namespace {

using engine::CivilTime;
using engine::LogCapture;
using engine::StoredValue;
using Calls = std::vector<std::pair<std::string, int>>;

// The recording lambdas capture this fixture, so the InitGame must not outlive it; the base
// TearDown destroys it in time. The recorders keep counting across Restart(), so a test clears
// boosters before it checks a second run.
class InitGameTest : public ProfileTest {
  protected:
    // Creates and runs the start-up routine with recording steps.
    InitGame& Start() {
        // The steps are replaced between Create and Init because Init is what calls them. With
        // BuySkill only recorded, no booster count reaches the store, which is why the expected
        // key map further down has no skill_ entries.
        InitGame& init = InitGame::Create();
        init.steps.BuySkill = [this](std::string_view key, int n) {
            boosters.emplace_back(std::string(key), n);
        };
        init.steps.initOpenSkill = [this] { ++unlockRefreshes; };
        init.steps.CheckChallengeOpen = [this] { ++challengeChecks; };
        init.Init();
        return init;
    }
    // A later run of the game on the same profile.
    InitGame& Restart() {
        // Without Destroy, Create would hand back the instance of the first run. Replacing the
        // whole ProfileRun also drops its clock, so the test clock is put back before Start; the
        // store lies outside ProfileRun and keeps its values.
        InitGame::Destroy();
        dm().profile = ProfileRun{};
        dm().profile.clock = clock_;
        return Start();
    }

    // A vector, so a comparison checks the order of the calls and any repeats as well as the names
    // and amounts.
    Calls boosters;
    int unlockRefreshes = 0;
    int challengeChecks = 0;
};

TEST_F(InitGameTest, NewProfileIsSeededWithExactlyTheStartKeys) {
    InitGame& init = Start();
    // Read after Init, so the match with DB_FirstLoginGetNowTime needs a clock that stands still
    // between the two.
    const int now = static_cast<int>(Util::GetNowTime());
    const std::map<std::string, StoredValue, std::less<>> expected = {
        {"DB_Level_10_Type", 2},
        {"DB_Level_Type", 2},
        {"FB_Leveltype", "normal"},
        {"DB_FirstLoginGetNowTime", now},
        {"DB_FirstLoginTime", "20240131"},
        {"DB_FirstLogin", 1},
        {"DB_SkillOpen_0", 1},
        {"DB_SkillOpen_1", 1},
        {"DB_SkillOpen_2", 1},
        {"DB_SkillOpen_3", 1},
        {"DB_SkillOpen_4", 1},
        {"DB_SkillOpen_5", 1},
        {"DB_FirstLogin1", 1},
        {"DB_SkillOpen_9", 1},
        {"DB_SkillOpen_10", 1},
        {"DB_SkillOpen_11", 1},
    };
    // Comparing the whole map makes an extra key fail just as a missing or changed one does.
    EXPECT_EQ(store_->values, expected);
    EXPECT_EQ(boosters, (Calls{{"skill_spoon", 1},
                               {"skill_dropper", 1},
                               {"skill_brush", 1},
                               {"skill_xipai", 1},
                               {"skill_cream", 1},
                               {"skill_play1", 1},
                               {"skill_play2", 1},
                               {"skill_play3", 1}}));
    EXPECT_EQ(init.iDB_FirstLogin, 0);  // the boot still sees a new player
    EXPECT_EQ(init.sTime, "20240131");
    EXPECT_EQ(InitGame::Action, &init);
    const ProfileRun& run = dm().profile;
    EXPECT_EQ(run.ResTime, 1800);
    EXPECT_EQ(run.iCutLove, 1);
    EXPECT_EQ(run.iLoveMaxAll, 5);
    EXPECT_TRUE(run.bFirstDay);
    EXPECT_TRUE(run.IsSignTan);
    EXPECT_EQ(run.lastLoginTime, 0);
    EXPECT_EQ(unlockRefreshes, 1);
    EXPECT_EQ(challengeChecks, 1);

    init.Init();  // once per run
    EXPECT_EQ(boosters.size(), 8u);
    EXPECT_EQ(challengeChecks, 1);
}

TEST_F(InitGameTest, LaterStartsChangeNoneOfTheSeededKeys) {
    Start();
    const auto seeded = store_->values;
    boosters.clear();
    // Three days take the clock from 31 January to 3 February, so a start that wrote the date or
    // time again would change the seeded values.
    clock_->AdvanceMillis(3LL * 86400 * 1000);
    InitGame& init = Restart();
    EXPECT_EQ(store_->values, seeded);
    EXPECT_TRUE(boosters.empty());
    EXPECT_EQ(init.iDB_FirstLogin, 1);
    EXPECT_FALSE(dm().profile.bFirstDay);
    EXPECT_EQ(dm().profile.ResTime, 1800);
}

TEST_F(InitGameTest, OldProfileWithoutPreLevelBoostersGetsThemOnce) {
    // DB_FirstLogin is present but DB_FirstLogin1 is not, so only the second group is due: the
    // three skill_play boosters and DB_SkillOpen_9 to 11. DB_SkillOpen_0 belongs to the first
    // group and stays absent.
    dm().SaveDBKey("DB_FirstLogin", 1);
    dm().SaveDBKey("DB_FirstLoginTime", "20230101");
    Start();
    EXPECT_EQ(boosters, (Calls{{"skill_play1", 1}, {"skill_play2", 1}, {"skill_play3", 1}}));
    EXPECT_EQ(dm().GetDBKey("DB_SkillOpen_0", 0), 0);
    EXPECT_EQ(dm().GetDBKey("DB_SkillOpen_9", 0), 1);
    EXPECT_EQ(dm().GetDBKey("DB_FirstLoginTime", ""), "20230101");
    boosters.clear();
    Restart();
    EXPECT_TRUE(boosters.empty());
}

// The result is a plain subtraction of yyyymmdd numbers, not a count of elapsed days: 20240201 -
// 20240131 = 70 for one day, and 20240201 - 20231231 = 8970 for 32 days. A missing or unreadable
// value gives 0, and only the unreadable one is logged.
TEST_F(InitGameTest, LastLoginTimeIsTheDifferenceOfTheDayNumbers) {
    struct Case {
        const char* stored;  // nullptr: never paused
        int expected;
        int logged;
    };
    // This run's day is 1 February 2024.
    const Case cases[] = {
        {"20240131", 70, 0},  // one day earlier, across the month boundary
        {"20240201", 0, 0},  {"20231231", 8970, 0}, {nullptr, 0, 0}, {"last tuesday", 0, 1},
        {"", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        // Called by hand so each case has an empty store, no InitGame from the case before, and a
        // reset once-only log; otherwise the second unreadable value might go unreported.
        SetUp();
        clock_->SetLocal({2024, 2, 1, 9, 0, 0});
        if (c.stored) dm().SaveDBKey("DB_PlayGame", c.stored);
        LogCapture log;
        Start();
        EXPECT_EQ(dm().profile.lastLoginTime, c.expected);
        EXPECT_EQ(log.Count("DB_PlayGame"), c.logged);
    }
}

TEST_F(InitGameTest, PauseAfterMidnightStoresTheDayTheRunStarted) {
    clock_->SetLocal({2024, 3, 9, 23, 59, 59});
    InitGame& init = Start();
    // Two seconds after 23:59:59 it is 00:00:01 on 10 March, yet the pause must store the day held
    // in sTime since Start.
    clock_->AdvanceMillis(2000);
    ASSERT_EQ(Util::GetNowTime_Day(), "20240310");
    init.OnApplicationPause();
    EXPECT_EQ(dm().GetDBKey("DB_PlayGame", ""), "20240309");
    EXPECT_EQ(InitGame::Create().sTime, "20240309");  // a second creation keeps the first run
}

TEST_F(InitGameTest, EveryKeyTheProfileCodeTouchesIsInTheMasterList) {
    Start();
    // The second run and the pause add the keys that a first start alone may not touch. Reads
    // count too, so a key that is only looked up must also be listed.
    Restart().OnApplicationPause();
    SaveSoundSetting(false, true);
    loadSoundSetting();
    std::set<std::string, std::less<>> touched = store_->reads;
    touched.insert(store_->writes.begin(), store_->writes.end());
    // Guards against an empty recording, with which the loop below would pass without checking
    // anything.
    EXPECT_GE(touched.size(), 15u);  // the recording saw the start-up
    for (const std::string& key : touched) {
        const ProfileKey* entry = FindProfileKey(key);
        ASSERT_NE(entry, nullptr) << key;
        // A key that was read but never stored has no value to take a type from, so only its
        // presence in the list is checked.
        if (auto it = store_->values.find(key); it != store_->values.end()) {
            // Depends on the order of the alternatives in StoredValue: int, float, then string.
            // Reordering them means changing this mapping.
            const KeyType stored = it->second.index() == 0   ? KeyType::Int
                                   : it->second.index() == 1 ? KeyType::Float
                                                             : KeyType::String;
            EXPECT_EQ(entry->type, stored) << key;
        }
    }
}

// A local server that takes the connection and never says a word.
struct SilentServer {
    // The port is left 0, so the system picks a free one and getsockname reads it back. Nothing
    // calls accept: the kernel completes the TCP connection from the listen backlog, and the
    // client then waits for a TLS reply that never comes.
    SilentServer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 4);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(listener); }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port) + "/"; }
    // Member initialisers run before the constructor body, so the socket exists by the time bind
    // uses it.
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
};

TEST_F(InitGameTest, TimeRequestIsOptionalHttpsOnlyAndNeverHoldsUpStartUp) {
    {
        LogCapture log;
        InitGame& init = Start();  // no address configured
        EXPECT_EQ(init.Http().Pending(), 0);
        EXPECT_TRUE(log.Lines().empty());
    }
    {
        SetUp();
        LogCapture log;
        InitGame& init = InitGame::Create();
        // A plain http address is refused with one log line and no request is left pending.
        init.timeService.url = "http://time.example/now";
        init.Init();
        EXPECT_EQ(init.Http().Pending(), 0);
        EXPECT_EQ(log.Count("only https://"), 1);
    }
    SilentServer server;
    SetUp();
    LogCapture log;
    InitGame& init = InitGame::Create();
    init.timeService.url = server.Url();
    // Short, so the silent server soon turns into a failure and the polling loop below can end.
    init.timeService.timeout = std::chrono::milliseconds(200);
    init.Init();
    EXPECT_EQ(init.Http().Pending(), 1);  // Init returned while the request waits
    EXPECT_EQ(dm().GetDBKey("DB_FirstLogin", 0), 1);
    while (init.Http().Pending() > 0)
        init.Http().PollWait(std::chrono::seconds(5));
    EXPECT_EQ(log.Count("network time: "), 1);
    EXPECT_EQ(log.Count("failed"), 1);
}

// The answer reaches the game through the running loop alone, as in the window, which steps
// the runtime and nothing else; the request keeps that loop awake until it is answered.
TEST_F(InitGameTest, TheTimeAnswerIsHandledOnTheRunningLoop) {
    SilentServer server;
    engine::Runtime runtime;
    LogCapture log;
    InitGame& init = InitGame::Create();
    init.timeService.url = server.Url();
    init.timeService.timeout = std::chrono::milliseconds(100);
    init.Init();
    EXPECT_FALSE(runtime.IsIdle());
    // Waits for the outcome without polling the request here, so that the Step below is what
    // handles it.
    ASSERT_TRUE(init.Http().WaitAnswered(std::chrono::seconds(10)));
    runtime.Step();
    EXPECT_EQ(log.Count("the day comes from the device clock"), 1);
    EXPECT_EQ(init.Http().Pending(), 0);
    runtime.Step();
    EXPECT_TRUE(runtime.IsIdle());
}

TEST_F(InitGameTest, TheTimeServiceIsASettingOfTheServicesFile) {
    struct Case {
        const char* name;
        const char* json;
        const char* url;  // "" = no request
        int timeoutMs;
        int lines;
    };
    // A timeout out of range drops the address as well, so the last case falls back to no request
    // and the default 5000 ms. Absent settings give the same result without a log line.
    const Case cases[] = {
        {"set", R"({"timeServiceUrl": "https://t.example/now", "timeServiceTimeoutMs": 800})",
         "https://t.example/now", 800, 0},
        {"absent", R"({"storeUrl": "https://s.example"})", "", 5000, 0},
        {"not a string", R"({"timeServiceUrl": 5})", "", 5000, 1},
        {"timeout too long",
         R"({"timeServiceUrl": "https://t.example", "timeServiceTimeoutMs": 1e9})", "", 5000, 1},
    };
    const std::string folder = ::testing::TempDir() + "/bonbon-services";
    std::filesystem::create_directories(folder + "/Data");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is loaded; opening it again replaces the previous case's text.
        std::ofstream(folder + "/Data/Services.json") << c.json;
        DataManager::Reset(folder, 1);
        LogCapture log;
        const NetworkTimeSetting setting = LoadNetworkTimeSetting();
        EXPECT_EQ(setting.url, c.url);
        EXPECT_EQ(setting.timeout.count(), c.timeoutMs);
        EXPECT_EQ(static_cast<int>(log.Lines().size()), c.lines);
    }
    std::filesystem::remove_all(folder);
    // Points DataManager back at the real data folder, since the temporary one has just been
    // deleted.
    DataManager::Reset(BONBON_DATA_DIR, 1);
    EXPECT_TRUE(LoadNetworkTimeSetting().url.starts_with("https://"));  // the shipped setting
}

}  // namespace
}  // namespace bonbon::profile::testing
