// `bonbon sim --profile`: an attempt against a real SQLite profile, read back from the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/SimCommand.h"
#include "engine/SqliteStore.h"
#include "play/PlayFixture.h"

namespace bonbon {
namespace {

namespace fs = std::filesystem;
using testing::Json;
using testing::PlayLevel;

// Runs the sim command in process on small generated levels and checks lives, level progress and
// booster stock twice over: in the JSON it prints and in the SQLite profile it leaves behind. Each
// test gets its own directory with a winnable level, an unwinnable one and a profile path. Play
// passes that same path on every call, so attempts within a test build on one another, while
// Stored reopens the file to see what was really written. The clock is passed in as a fixed
// number, so life timers come out exact.
constexpr const char* kClock = "1700000000";

// Five by five; the drag of (2, 3) to the left lines up three "A" in row 2.
const std::vector<std::string> kRows = {"B C D E B", "C D E B C", "A A B A D", "D E C D E",
                                        "E B D E B"};
constexpr const char* kWinningSwap = "2,3,Left";

class SimProfileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The directory carries the running test's name, so tests don't share a profile; wiping it
        // first keeps lives and boosters of an earlier run out of this one.
        dir_ = fs::path(BONBON_BINARY_DIR) / "sim-profile" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Both files use the same board. The one winning swap lines up three "A", which meets a
        // target of 3 but falls far short of 60.
        win_ = Write("win.json", PlayLevel(kRows, Json::array({{{"A", 3}}}), 1, 5));
        lose_ = Write("lose.json", PlayLevel(kRows, Json::array({{{"A", 60}}}), 1, 1));
        profile_ = (dir_ / "profile.db").string();
    }
    std::string Write(const std::string& name, const Json& level) {
        std::ofstream(dir_ / name) << level.dump();
        return (dir_ / name).string();
    }
    // Plays one attempt at `level` as level `number` against the profile; the JSON printed.
    Json Play(const std::string& level, int number, const std::string& moves,
              int expectStatus = 0) {
        // The streams outlive a call, so they are emptied first; otherwise a second Play would
        // parse two JSON documents run together.
        out_.str("");
        err_.str("");
        const int status = RunSim({"--level", level, "--number", std::to_string(number), "--moves",
                                   moves, "--profile", profile_, "--clock", kClock},
                                  out_, err_, BONBON_DATA_DIR);
        EXPECT_EQ(status, expectStatus) << err_.str();
        // A refused run may print nothing, and parsing empty text throws, so a failing status
        // gives a null Json.
        return status == 0 ? Json::parse(out_.str()) : Json();
    }
    // Every value of the profile file.
    std::map<std::string, engine::StoredValue, std::less<>> Stored() {
        engine::TestClock clock;
        auto file = engine::SqliteStore::Open(profile_, clock);
        return file ? file->ReadAll() : std::map<std::string, engine::StoredValue, std::less<>>{};
    }
    int StoredInt(const std::string& key) {
        const auto values = Stored();
        auto it = values.find(key);
        // A key that was not stored reads as 0; a value stored as another type than int makes
        // std::get throw.
        return it == values.end() ? 0 : std::get<int>(it->second);
    }

    fs::path dir_;
    std::string win_, lose_, profile_;
    std::ostringstream out_, err_;
};

TEST_F(SimProfileTest, ALostAttemptKeepsItsLifeAndTheTimerRuns) {
    const Json lost = Play(lose_, 9, kWinningSwap);
    EXPECT_EQ(lost["result"], "lost");
    EXPECT_EQ(lost["lives"], 4);
    EXPECT_EQ(StoredInt("DB_LoveCount"), 4);
    EXPECT_EQ(StoredInt("DB_FullLoveTime"), std::stoi(kClock) + 1800);
    EXPECT_EQ(StoredInt("DB_iNowPassLevelID"), 0);
    EXPECT_EQ(StoredInt("skill_xipai"), 1);  // the first start's grant
}

TEST_F(SimProfileTest, AWonAttemptGivesItsLifeBackAndRecordsTheLevel) {
    const Json won = Play(win_, 9, kWinningSwap);
    EXPECT_EQ(won["result"], "won");
    EXPECT_EQ(won["lives"], 5);
    EXPECT_EQ(StoredInt("DB_LoveCount"), 5);
    EXPECT_EQ(StoredInt("DB_FullLoveTime"), 0);
    EXPECT_EQ(StoredInt("DB_iNowPassLevelID"), 9);
}

TEST_F(SimProfileTest, TheLastLifeSpentRefusesTheNextStartAndChangesNothing) {
    // Levels 1 and 2 cost nothing.
    EXPECT_EQ(Play(lose_, 2, kWinningSwap)["lives"], 5);
    // Five lost attempts take the lives from 5 to 0. Every run gets the same clock, so no time
    // passes in which a life could come back.
    for (int lives = 4; lives >= 0; --lives)
        EXPECT_EQ(Play(lose_, 20, kWinningSwap)["lives"], lives);
    const auto before = Stored();
    Play(lose_, 20, kWinningSwap, 4);
    EXPECT_EQ(err_.str(), "bonbon sim: " + profile_ +
                              ": no life to start the level (the profile is unchanged)\n");
    EXPECT_TRUE(out_.str().empty());
    EXPECT_EQ(Stored(), before);
}

TEST_F(SimProfileTest, BoostersAreSpentFromTheProfileAndRefusedWhenNoneIsLeft) {
    // Two shuffles are ordered but the first start grants just one: the first spends it, the
    // second is refused, and the stock ends at 0.
    const Json played = Play(win_, 30, "skill_xipai;skill_xipai");
    EXPECT_EQ(played["refused"], 1);
    EXPECT_EQ(played["shuffles"], 1);
    EXPECT_EQ(StoredInt("skill_xipai"), 0);
    EXPECT_EQ(StoredInt("UsePropCount"), 1);
}

}  // namespace
}  // namespace bonbon
