#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../play/PlayFixture.h"
#include "app/SimCommand.h"

namespace bonbon {
namespace {

class SimCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto folder = std::filesystem::path(BONBON_DATA_DIR) / "Data/level";
        if (!std::filesystem::exists(folder / "lv1_1.json"))
            GTEST_SKIP() << "no shipped levels yet";
        level_ = (folder / "lv1_1.json").string();
    }
    int Run(std::vector<std::string> args) {
        out_.str("");
        err_.str("");
        return RunSim(args, out_, err_, BONBON_DATA_DIR);
    }
    std::string level_;
    std::ostringstream out_, err_;
};

TEST_F(SimCommandTest, PrintsTheDealtBoardDeterministically) {
    ASSERT_EQ(Run({"--level", level_, "--seed", "5"}), 0) << err_.str();
    auto result = nlohmann::ordered_json::parse(out_.str());
    std::vector<std::string> members;
    for (const auto& [key, value] : result.items())
        members.push_back(key);
    EXPECT_EQ(members,
              (std::vector<std::string>{"result", "moves_left", "moves_made", "refused", "score",
                                        "stars", "shuffles", "board", "top", "barrier", "gold",
                                        "lives", "continues", "objectives"}));
    EXPECT_EQ(result["result"], "playing");
    EXPECT_GE(result["moves_left"].get<int>(), 1);
    EXPECT_EQ(result["board"].size(), result["top"].size());
    EXPECT_TRUE(err_.str().empty());
    const std::string first = out_.str();
    ASSERT_EQ(Run({"--level", level_, "--seed", "5"}), 0);
    EXPECT_EQ(out_.str(), first);
}

TEST_F(SimCommandTest, BadInputGivesStatusTwoAndOneLine) {
    const auto bad = std::filesystem::path(BONBON_BINARY_DIR) / "sim-bad.json";
    std::ofstream(bad) << "{\"name\": 1";
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{"--level", level_, "--moves", "0,0,Sideways"},
         "bonbon sim: --moves 0,0,Sideways: not R,C,DIR\n"},
        {{"--level", level_, "--moves", "1,4,Down;99,0,Up"},
         "bonbon sim: --moves 99,0,Up: is outside the board\n"},
        {{"--level", level_, "--moves", "skill_fork@1,1"},
         "bonbon sim: --moves skill_fork@1,1: unknown booster\n"},
        {{"--level", level_, "--moves", "skill_brush@1"},
         "bonbon sim: --moves skill_brush@1: not BOOSTER@R,C\n"},
        {{"--level", level_, "--moves", "skill_spoon@1,99"},
         "bonbon sim: --moves skill_spoon@1,99: is outside the board\n"},
        {{"--level", level_, "--moves", "skill_xipai@1,1"},
         "bonbon sim: --moves skill_xipai@1,1: skill_xipai takes no cell\n"},
        {{"--level", level_, "--continue", "-1"},
         "bonbon sim: --continue -1: not a count (0 or more)\n"},
        {{"--level", "/nonexistent/lv7.json"},
         "bonbon sim: /nonexistent/lv7.json: cannot be read\n"},
        {{"--level", bad.string()}, "bonbon sim: " + bad.string() + ": document: not JSON\n"},
        {{"--level", level_, "--frobnicate"}, "bonbon sim: --frobnicate: unknown option\n"},
        {{"--seed", "x", "--level", level_}, "bonbon sim: --seed x: not a seed (0 or more)\n"},
        {{"--level", level_, "--clock", "-1"},
         "bonbon sim: --clock -1: not a Unix time (0 to 2147483647)\n"},
        {{"--level", level_, "--pre", "play1,play4"},
         "bonbon sim: --pre play1,play4: unknown pre-level booster 'play4'\n"},
        {{}, "bonbon sim: --level: is required\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), 2);
        EXPECT_EQ(err_.str(), c.line);
        EXPECT_TRUE(out_.str().empty());
    }
}

TEST_F(SimCommandTest, MovesArePlayedThroughTheSwapInputAndTraced) {
    // On lv1_1 with seed 1, (1,4) down lines up three on the bottom row; (0,0) right does not.
    const std::vector<std::string> args = {
        "--level", level_, "--number", "1", "--moves", "1,4,Down;0,0,Right", "--trace"};
    ASSERT_EQ(Run(args), 0) << err_.str();
    const std::string first = out_.str();
    auto result = nlohmann::ordered_json::parse(first);
    EXPECT_EQ(result["moves_made"], 1);
    EXPECT_EQ(result["refused"], 1);
    EXPECT_EQ(result["moves_left"], result["trace"][0]["moves_left"]);
    ASSERT_EQ(result["trace"].size(), 2u);
    EXPECT_TRUE(result["trace"][0]["accepted"].get<bool>());
    EXPECT_FALSE(result["trace"][1]["accepted"].get<bool>());
    ASSERT_EQ(Run(args), 0);
    EXPECT_EQ(out_.str(), first);  // byte for byte
}

TEST_F(SimCommandTest, TheFrameLimitHoldsForEachWaitNotTheWholeAttempt) {
    // A drag from the left edge towards the outside is refused; 9,100 of them run well over
    // 100,000 frames in all while each wait for rest is short.
    std::string list;
    for (int i = 0; i < 9100; ++i)
        list += "0,0,Left;";
    ASSERT_EQ(Run({"--level", level_, "--number", "1", "--moves", list}), 0) << err_.str();
    auto result = nlohmann::ordered_json::parse(out_.str());
    EXPECT_EQ(result["refused"], 9100);
    EXPECT_EQ(result["moves_made"], 0);
}

TEST_F(SimCommandTest, ALevelWonWhileABigFleaWaitsToSplitComesToRest) {
    // On lv261 with this seed the third move hits a big flea and wins the level before the
    // board rests; the flea's split must give up instead of holding the board for good.
    const auto level = std::filesystem::path(BONBON_DATA_DIR) / "Data/level/lv261.json";
    ASSERT_EQ(Run({"--level", level.string(), "--seed", "2651583303", "--moves",
                   "0,4,Up;4,5,Up;0,3,Up"}),
              0)
        << err_.str();
    auto result = nlohmann::ordered_json::parse(out_.str());
    EXPECT_EQ(result["result"], "won");
    EXPECT_EQ(result["moves_made"], 3);
}

TEST_F(SimCommandTest, ASwapAcceptedJustBeforeTheStalemateTestIsPlayedToRest) {
    // On lv305 with this seed and these drags (refused ones included: they set the timing) the
    // last swap is accepted between two gravity beats while the quiet board's stalemate test
    // runs; a shuffle started then held gravity, and gravity the swap, for good.
    const auto level = std::filesystem::path(BONBON_DATA_DIR) / "Data/level/lv305.json";
    const auto moves = std::filesystem::path(BONBON_TEST_SOURCE_DIR) / "fixtures" /
                       "lv305_swap_as_the_stalemate_test_runs.moves";
    ASSERT_EQ(Run({"--level", level.string(), "--seed", "42", "--clock", "1700000000", "--moves",
                   "@" + moves.string()}),
              0)
        << err_.str();
    auto result = nlohmann::ordered_json::parse(out_.str());
    EXPECT_EQ(result["moves_made"], 13);
}

TEST_F(SimCommandTest, MovesComeFromAFileSplitBySemicolonsOrLineBreaks) {
    const auto file = std::filesystem::path(BONBON_BINARY_DIR) / "sim-moves.txt";
    std::ofstream(file) << "1,4,Down\r\n0,0,Right;0,0,Left\n\n";
    ASSERT_EQ(Run({"--level", level_, "--number", "1", "--moves", "@" + file.string()}), 0)
        << err_.str();
    const std::string fromFile = out_.str();
    ASSERT_EQ(Run({"--level", level_, "--number", "1", "--moves", "1,4,Down;0,0,Right;0,0,Left"}),
              0);
    EXPECT_EQ(out_.str(), fromFile);
    auto result = nlohmann::ordered_json::parse(fromFile);
    EXPECT_EQ(result["moves_made"], 1);
    EXPECT_EQ(result["refused"], 2);
}

TEST_F(SimCommandTest, BadMoveListsGiveStatusTwoAndOneShortLine) {
    const auto folder = std::filesystem::path(BONBON_BINARY_DIR);
    const std::string badItem = (folder / "sim-bad-moves.txt").string();
    std::ofstream(badItem) << "1,4,Down\n0,0,Sideways\n";
    const std::string huge(120 * 1024, '7');
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{"--moves", "@/nonexistent/moves.txt"},
         "bonbon sim: --moves @/nonexistent/moves.txt: cannot be read\n"},
        {{"--moves", "@" + folder.string()},
         "bonbon sim: --moves @" + folder.string() + ": cannot be read\n"},
        {{"--moves", "@" + badItem},
         "bonbon sim: --moves @" + badItem + ": 0,0,Sideways: not R,C,DIR\n"},
        {{"--moves", huge + ",0,Up"},
         "bonbon sim: --moves " + std::string(80, '7') + "... (122885 bytes): not R,C,DIR\n"},
        {{"--moves", "1,\x1b[2J,Up"}, "bonbon sim: --moves 1,\\x1b[2J,Up: not R,C,DIR\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--level", level_};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(Run(args), 2) << c.line;
        EXPECT_EQ(err_.str(), c.line);
        EXPECT_TRUE(out_.str().empty());
    }
}

TEST_F(SimCommandTest, BoostersArePlayedOwnedAndCostNoMove) {
    // Each booster is added before its use; an aim at a colour piece fires, and so does the
    // shuffle on a board at rest.
    const std::vector<std::string> args = {
        "--level", level_,    "--number",
        "1",       "--moves", "skill_spoon@0,0;skill_brush@2,2;skill_xipai",
        "--trace"};
    ASSERT_EQ(Run(args), 0) << err_.str();
    const std::string first = out_.str();
    auto result = nlohmann::ordered_json::parse(first);
    EXPECT_EQ(result["moves_made"], 0);
    EXPECT_EQ(result["refused"], 0);
    EXPECT_EQ(result["shuffles"], 1);
    ASSERT_EQ(result["trace"].size(), 3u);
    EXPECT_TRUE(result["trace"][0]["accepted"].get<bool>());
    EXPECT_TRUE(result["trace"][1]["accepted"].get<bool>());
    EXPECT_TRUE(result["trace"][2]["accepted"].get<bool>());
    EXPECT_EQ(result["trace"][2]["moves_left"], result["trace"][0]["moves_left"]);
    ASSERT_EQ(Run(args), 0);
    EXPECT_EQ(out_.str(), first);
}

TEST_F(SimCommandTest, ShuffleBoosterDealsTheBoardAnewAndCountsIt) {
    ASSERT_EQ(Run({"--level", level_, "--number", "1"}), 0) << err_.str();
    const auto dealt = nlohmann::ordered_json::parse(out_.str());
    const std::vector<std::string> args = {
        "--level", level_, "--number", "1", "--moves", "skill_xipai;skill_xipai", "--trace"};
    ASSERT_EQ(Run(args), 0) << err_.str();
    const std::string first = out_.str();
    const auto result = nlohmann::ordered_json::parse(first);
    EXPECT_EQ(result["shuffles"], 2);
    EXPECT_EQ(result["refused"], 0);
    EXPECT_EQ(result["moves_made"], 0);  // a booster is no swap
    EXPECT_EQ(result["moves_left"], dealt["moves_left"]);
    EXPECT_NE(result["trace"][0]["board"], dealt["board"]);
    EXPECT_TRUE(result["trace"][1]["accepted"].get<bool>());
    ASSERT_EQ(Run(args), 0);
    EXPECT_EQ(out_.str(), first);  // byte for byte
}

// The sim's hand taps the first piece a booster can take: on a level whose corner pieces sit
// under line covers (which take no booster) the shuffle is still played, not refused.
TEST_F(SimCommandTest, ShuffleBoosterIsPlayedWhenTheCornerPieceIsCovered) {
    const auto covered = std::filesystem::path(BONBON_DATA_DIR) / "Data/level/lv454.json";
    ASSERT_EQ(Run({"--level", covered.string(), "--seed", "3", "--moves", "skill_xipai"}), 0)
        << err_.str();
    const auto result = nlohmann::ordered_json::parse(out_.str());
    EXPECT_EQ(result["refused"], 0);
    EXPECT_EQ(result["shuffles"], 1);
}

// A won attempt prints once its won-level sequence has ended: the score with the bonus of the
// remaining moves, the stars it earned, and the actions after the win not played.
TEST_F(SimCommandTest, WonAttemptPrintsTheScoreAfterTheBonus) {
    testing::Json level = testing::PlayLevel({"B # D E B", "C D E B C", "D E A C D", "A A B E A"},
                                             testing::Json::array({testing::Json{{"A", 3}}}), 1,
                                             /*moves=*/4);
    level["gemSpawnChance"] = {{"F", 1}};
    const auto file = std::filesystem::path(BONBON_BINARY_DIR) / "sim-won.json";
    std::ofstream(file) << level.dump();
    ASSERT_EQ(Run({"--level", file.string(), "--moves", "0,2,Up;0,0,Up"}), 0) << err_.str();
    const auto result = nlohmann::json::parse(out_.str());
    EXPECT_EQ(result["result"], "won");
    EXPECT_EQ(result["moves_made"], 1);
    EXPECT_EQ(result["moves_left"], 3);
    EXPECT_GT(result["score"].get<int>(), 240 + 3 * 6000);
    EXPECT_EQ(result["stars"], 3);
    for (const auto& row : result["board"])
        EXPECT_EQ(row.get<std::string>().find('/'), std::string::npos) << row;
    const std::string first = out_.str();
    ASSERT_EQ(Run({"--level", file.string(), "--moves", "0,2,Up;0,0,Up"}), 0);
    EXPECT_EQ(out_.str(), first);
}

// A boss level is won when its hit points are gone: by its objectives, which the output lists,
// or, with none, by the plain candies removed.
TEST_F(SimCommandTest, BossLevelIsWonAndReportsItsObjectives) {
    struct Case {
        const char* what;
        testing::Json boxes;
        size_t objectives;
    };
    const Case cases[] = {{"boss objectives", {{"A", 3}}, 1},
                          {"plain candies", testing::Json::object(), 0}};
    for (const Case& c : cases) {
        testing::Json level = testing::PlayLevel(
            {"B # D E B", "C D E B C", "D E A C D", "A A B E A"},
            testing::Json::array({testing::Json{{"A", 1}}}), /*kind=*/3, /*moves=*/4);
        level["gemSpawnChance"] = {{"F", 1}};
        level["Objective"].erase("target");
        level["Objective"]["wolfHp"] = 3;
        level["Objective"]["wolfbout"] = 1;
        level["Objective"]["wolfskill"] = {{"CHO", 2}};
        level["Objective"]["wolftarget"] = c.boxes;
        const auto file = std::filesystem::path(BONBON_BINARY_DIR) / "sim-boss.json";
        std::ofstream(file) << level.dump();
        ASSERT_EQ(Run({"--level", file.string(), "--moves", "0,2,Up"}), 0) << err_.str();
        const auto result = nlohmann::json::parse(out_.str());
        EXPECT_EQ(result["result"], "won") << c.what;
        ASSERT_EQ(result["objectives"].size(), c.objectives) << c.what;
        if (c.objectives == 1) {
            EXPECT_EQ(result["objectives"][0],
                      (nlohmann::json{{"key", "A"}, {"target", 3}, {"remaining", 0}}));
        }
        for (const auto& row : result["board"])
            EXPECT_EQ(row.get<std::string>().find("CHO"), std::string::npos) << c.what << row;
    }
}

// --pre: the chosen pre-level boosters land before the first action: five more moves, and one
// colour bomb and one striped candy on pieces that were plain, the rest of the deal unchanged.
TEST_F(SimCommandTest, PreLevelBoostersLandBeforeTheFirstAction) {
    const std::string level =
        (std::filesystem::path(BONBON_DATA_DIR) / "Data/level/lv4_1.json").string();
    ASSERT_EQ(Run({"--level", level, "--number", "4"}), 0) << err_.str();
    const auto plain = nlohmann::json::parse(out_.str());
    const std::vector<std::string> args = {"--level", level,   "--number",
                                           "4",       "--pre", "play1,play2,play3"};
    ASSERT_EQ(Run(args), 0) << err_.str();
    const std::string first = out_.str();
    const auto chosen = nlohmann::json::parse(first);
    EXPECT_EQ(chosen["moves_left"].get<int>(), plain["moves_left"].get<int>() + 5);
    std::vector<std::string> changed;
    for (size_t row = 0; row < plain["board"].size(); ++row) {
        const std::string before = plain["board"][row], after = chosen["board"][row];
        std::istringstream a(before), b(after);
        for (std::string x, y; a >> x && b >> y;) {
            if (x == y) continue;
            EXPECT_EQ(x.find('/'), std::string::npos) << x;  // only plain pieces are converted
            changed.push_back(y.substr(y.find('/') + 1));
        }
    }
    std::sort(changed.begin(), changed.end());
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0], "C_SKILL");
    EXPECT_TRUE(changed[1] == "H_SKILL" || changed[1] == "V_SKILL") << changed[1];
    ASSERT_EQ(Run(args), 0);
    EXPECT_EQ(out_.str(), first);
}

}  // namespace
}  // namespace bonbon
