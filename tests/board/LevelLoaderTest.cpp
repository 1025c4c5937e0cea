/*
 * Checks how a level is chosen, parsed and refused, by loading small generated levels and reading
 * back the state the loader leaves in LevelManager and DataManager. Levels reach the loader in two
 * ways: as files in a scratch folder, picked by the selected level number, or as text built in
 * memory by changing a small valid level. The expectations lean on shared state that outlives a
 * single load, such as the profile keys, the load counter and the objective lists, so the order of
 * loads within a test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BoardFixture.h"
#include "engine/Log.h"

namespace bonbon::testing {
namespace {

// Every test that writes files uses the same folder, so each must call UseLevelFiles before it
// loads by number.
class LevelLoaderTest : public BoardTest {
  protected:
    // Writes level files named after their resource into a scratch data folder.
    void UseLevelFiles(const std::vector<std::string>& names) {
        dir_ = std::filesystem::path(BONBON_BINARY_DIR) / "level-loader-test";
        // Clears what an earlier test or run left behind; a stale file could otherwise satisfy a
        // load that should pick another variant or fail.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "Data/level");
        for (const auto& name : names) {
            // The levels differ only in their name, so the LevelName read after a load tells which
            // file was picked.
            Json level = TinyLevel(3, 3);
            level["name"] = name;
            std::ofstream(dir_ / "Data/level" / (name + ".json")) << level.dump();
        }
        // Replaces the whole resource store, so level files are looked up under the scratch folder
        // from here on.
        DataManager::Get().resources = std::make_unique<engine::Resources>(dir_);
    }
    // Selects the level by number, loads it and returns the name found inside the chosen file. A
    // failed load is reported with EXPECT because gtest's ASSERT macros can't be used in a
    // function that returns a value; the caller then still gets whatever name was there before.
    std::string LoadNumber(int number) {
        DataManager::Get().board.iSelectNowLv = number;
        EXPECT_TRUE(LevelManager::Get().LoadLevelData()) << LevelManager::Get().LastError();
        return LevelManager::Get().LevelName;
    }
    std::filesystem::path dir_;
};

TEST_F(LevelLoaderTest, ChoosesTheVariantByNumberAndProfile) {
    UseLevelFiles({"lv1_1", "lv30", "lv30_1", "lv101", "lv101_1"});
    DataManager& dm = DataManager::Get();
    EXPECT_EQ(LoadNumber(1), "lv1_1");
    EXPECT_EQ(dm.GetDBKey("DB_Level_10_Type", 0), 2);
    // Either value is accepted here, so the test writes the key itself before each load of level
    // 30, which makes the expected variant certain: 1 gives lv30, 2 gives lv30_1.
    int drawn = dm.GetDBKey("DB_Level_Type", 0);
    EXPECT_TRUE(drawn == 1 || drawn == 2);
    dm.SaveDBKey("DB_Level_Type", 1);
    EXPECT_EQ(LoadNumber(30), "lv30");
    dm.SaveDBKey("DB_Level_Type", 2);
    EXPECT_EQ(LoadNumber(30), "lv30_1");
    // The profile key still holds 2 and lv101_1 exists, yet the plain file is expected: the key
    // that decides level 30 doesn't decide level 101.
    EXPECT_EQ(LoadNumber(101), "lv101");
    // One count per successful load: levels 1, 30, 30 again and 101 make 4.
    EXPECT_EQ(dm.GetDBKey("FB_levelnum20240506", 0), 4);
}

TEST_F(LevelLoaderTest, LevelOneReadsTheTutorialColumns) {
    UseLevelFiles({"lv1_1"});
    LoadNumber(1);
    const auto& lists = DataManager::Get().board.tutorialLevel;
    // Empty pieces are skipped, "Q" is no GameObj key, rows beyond the table are no columns.
    EXPECT_EQ(std::vector<std::string>(lists[0].begin(), lists[0].end()),
              (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(std::vector<std::string>(lists[1].begin(), lists[1].end()),
              (std::vector<std::string>{"D"}));
    EXPECT_TRUE(lists[2].empty());
}

TEST_F(LevelLoaderTest, ReadsObjectivesKindsAndRowOrder) {
    Json level = TinyLevel(3, 2);
    // File row 0 of a board 2 high lands in array row 2 - 1 - 0 = 1, which is where the piece is
    // looked for below.
    SetCell(level, "obj", 0, 2, "B#@#0#@#");
    ASSERT_TRUE(Load(level));
    LevelManager& lm = LevelManager::Get();
    // ASSERT rather than EXPECT, because the lines below index the list up to 2.
    ASSERT_EQ(lm.ObjTarget.size(), 3u);
    EXPECT_EQ(lm.ObjTarget[0].key, "A");
    EXPECT_EQ(lm.ObjTarget[1].key, "B");
    EXPECT_EQ(lm.ObjTarget[2].key, "CHO");
    EXPECT_EQ(lm.ObjTarget[2].value, 4);
    EXPECT_FALSE(lm.isSingleRoom);
    EXPECT_EQ(lm.iNowMove, 20);
    EXPECT_EQ(lm.obj.At(1, 2), "B#@#0#@#");  // the file's first row is the top row
    ASSERT_EQ(lm.ObjTargetPeople.size(), 1u);
    EXPECT_EQ(lm.ObjTargetPeople[0].value, SpritePeopleType::owl);
    EXPECT_EQ(lm.RemainMoveChangeSkill[1].key, SkillType::V_SKILL);
    EXPECT_EQ(lm.gemSpawnChanceAll.size(), 6u);

    // Cuts the list to one target and sets kind 4 in the same reload. Kind 4 isn't kept as a kind
    // of its own: it reads back as COMMON with bDIBAN set.
    level["Objective"]["target"] = Json::array({Json{{"A", 20}}});
    level["Objective"]["levelTpye"] = 4;
    ASSERT_TRUE(Load(level));
    EXPECT_TRUE(lm.isSingleRoom);
    EXPECT_EQ(lm.levelTpye, LevelsType::COMMON);
    EXPECT_TRUE(lm.bDIBAN);
    // Still one entry after a second load, so a load replaces this list instead of adding to it.
    EXPECT_EQ(lm.ObjTargetPeople.size(), 1u);

    // A boss level reads its own members and never the targets.
    level["Objective"] = {{"levelTpye", 3},
                          {"imove", 9},
                          {"wolfHp", 30},
                          {"wolfbout", 2},
                          {"wolfskill", {{"A", 1}}},
                          {"wolftarget", {{"B", 5}, {"C", 6}}},
                          {"target", "not read"},
                          {"RemainMoveChangeSkill", Json::object()}};
    // The target member is now a string where a list belongs, so the load succeeds only if the
    // boss branch leaves it alone.
    ASSERT_TRUE(Load(level)) << lm.LastError();
    EXPECT_EQ(lm.levelTpye, LevelsType::WOLF);
    EXPECT_EQ(lm.wolfHp, 30);
    EXPECT_EQ(lm.ObjWolfTarget.size(), 2u);
    // The previous load filled both lists, so a boss load has to empty them even though it reads
    // no targets.
    EXPECT_TRUE(lm.ObjTarget.empty());
    EXPECT_TRUE(lm.ObjTargetPeople.empty());
}

TEST_F(LevelLoaderTest, BadFilesGiveOneLineAndChangeNothing) {
    ASSERT_TRUE(Load(TinyLevel(3, 3)));
    DataManager& dm = DataManager::Get();
    // Taken after the good load, so a bad file that still counted as a load would show as a
    // difference.
    const int loads = dm.GetDBKey("FB_levelnum20240506", 0);
    dm.board.isWinFlag = true;  // an attempt flag a load would clear

    // A case edits a fresh valid level through spoil, and message is the exact error text
    // expected. A null spoil stands for text that isn't JSON at all.
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
        std::string message;
    };
    // Rows, columns and fields in the messages count from 0, and rows are the file's own, not
    // flipped. Each field of a cell ends with #, so "@#0#" has 2 fields, and in "@#@#0##" field 3
    // is the empty one. Quoted keys are kept to one short line: a key of 200 bytes shows its first
    // 80 and its size, and control bytes appear as escapes such as \x0a.
    const std::vector<Case> cases = {
        {"short row", [](Json& l) { l["board"]["obj"][1].erase(0); },
         "board.obj row 1 has 2 cells, visibleSize.width is 3"},
        {"missing rows", [](Json& l) { l["board"]["top"].erase(0); },
         "board.top has 2 rows, visibleSize.height is 3"},
        {"missing member", [](Json& l) { l["Objective"].erase("imove"); },
         "Objective.imove: missing"},
        {"ill-typed", [](Json& l) { l["levelMasteryScore2"] = "12"; },
         "levelMasteryScore2: must be an integer"},
        {"no moves", [](Json& l) { l["Objective"]["imove"] = 0; },
         "Objective.imove: must be at least 1"},
        {"too wide", [](Json& l) { l["board"]["visibleSize"]["width"] = 65; },
         "board.visibleSize.width: 65 is outside 1 to 64"},
        {"empty pool", [](Json& l) { l["gemSpawnChance"] = Json::object(); },
         "gemSpawnChance: must name at least one colour"},
        {"unknown colour", [](Json& l) { l["gemSpawnChance"]["Q"] = 1; },
         "gemSpawnChance.Q: not a plain colour (A to F)"},
        {"special kind in the pool", [](Json& l) { l["gemSpawnChance"]["G"] = 1; },
         "gemSpawnChance.G: not a plain colour (A to F)"},
        {"empty key in the pool", [](Json& l) { l["gemSpawnChance"][""] = 1; },
         "gemSpawnChance.: not a plain colour (A to F)"},
        {"empty piece key", [](Json& l) { SetCell(l, "obj", 2, 1, "#@#0#@#"); },
         "board.obj row 2 column 1 field 0: empty key"},
        {"empty refill key", [](Json& l) { SetCell(l, "obj", 2, 1, "@#@#0##"); },
         "board.obj row 2 column 1 field 3: empty key"},
        {"empty cover key", [](Json& l) { SetCell(l, "top", 0, 2, "#0#0#"); },
         "board.top row 0 column 2 field 0: empty key"},
        {"empty floor key", [](Json& l) { SetCell(l, "sub", 1, 0, "#@#0#@#"); },
         "board.sub row 1 column 0 field 0: empty key"},
        {"empty blocker key", [](Json& l) { SetCell(l, "barrier", 1, 1, "#0#"); },
         "board.barrier row 1 column 1 field 0: empty key"},
        {"unknown target", [](Json& l) { l["Objective"]["target"][1]["QQQ"] = 10; },
         "Objective.target[1].QQQ: not an item key"},
        {"empty target key", [](Json& l) { l["Objective"]["target"][0][""] = 3; },
         "Objective.target[0].: empty key"},
        {"target count 0", [](Json& l) { l["Objective"]["target"][0]["A"] = 0; },
         "Objective.target[0].A: 0 is below 1"},
        {"no targets", [](Json& l) { l["Objective"]["target"] = Json::array(); },
         "Objective.target: names no target"},
        {"unknown kind", [](Json& l) { l["Objective"]["levelTpye"] = 9; },
         "Objective.levelTpye: 9 is not a level kind (1 to 4)"},
        {"long key quoted cut",
         [](Json& l) { SetCell(l, "obj", 0, 0, std::string(200, 'Q') + "#@#0#@#"); },
         "board.obj row 0 column 0 field 0: '" + std::string(80, 'Q') +
             "... (200 bytes)' is not a GameObj key"},
        {"control bytes quoted escaped", [](Json& l) { SetCell(l, "obj", 0, 0, "Q\x01\n#@#0#@#"); },
         "board.obj row 0 column 0 field 0: 'Q\\x01\\x0a' is not a GameObj key"},
        {"unknown piece", [](Json& l) { SetCell(l, "obj", 2, 1, "Q#@#0#@#"); },
         "board.obj row 2 column 1 field 0: 'Q' is not a GameObj key"},
        {"bad special", [](Json& l) { SetCell(l, "obj", 0, 0, "A#x#0#@#"); },
         "board.obj row 0 column 0 field 1: 'x' is neither @ nor a number"},
        {"two signs", [](Json& l) { SetCell(l, "obj", 0, 0, "A#+-5#0#@#"); },
         "board.obj row 0 column 0 field 1: '+-5' is neither @ nor a number"},
        {"short cell", [](Json& l) { SetCell(l, "top", 0, 0, "@#0#"); },
         "board.top row 0 column 0: '@#0#' has 2 fields, 3 are read"},
        {"unknown floor", [](Json& l) { SetCell(l, "sub", 0, 0, "Q#@#0#@#"); },
         "board.sub row 0 column 0 field 0: 'Q' is not a GameSub key"},
        {"not json", nullptr, "document: not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so one case's damage can't cause the next one's error.
        Json level = TinyLevel(3, 3);
        // A name that differs from the loaded level's, so that a refused file that still set
        // LevelName would be noticed.
        level["name"] = "spoiled";
        if (c.spoil) c.spoil(level);
        // Lives for one pass of the loop, so the count of lines below covers this case alone.
        engine::LogCapture log;
        dm.board.iSelectNowLv = 7;
        // Without a spoil function the text is an object cut off after its first key.
        std::string text = c.spoil ? level.dump() : std::string("{\"name\": ");
        EXPECT_FALSE(LevelManager::Get().LoadLevelData(true, text));
        EXPECT_EQ(LevelManager::Get().LastError(), c.message);
        // Stops here on an empty log, since the next line reads its first entry.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0], "level file error lv7: " + c.message);
        EXPECT_EQ(LevelManager::Get().LevelName, "7");
        EXPECT_EQ(LevelManager::Get().iLevelIndex, 200);
        EXPECT_TRUE(dm.board.isWinFlag);
        EXPECT_EQ(dm.GetDBKey("FB_levelnum20240506", 0), loads);
    }
}

TEST_F(LevelLoaderTest, MissingResourceIsAFailure) {
    // No names still creates an empty level folder, so what fails is the lookup of the file.
    UseLevelFiles({});
    DataManager::Get().board.iSelectNowLv = 150;
    engine::LogCapture log;
    EXPECT_FALSE(LevelManager::Get().LoadLevelData());
    EXPECT_TRUE(log.Contains("level file error lv150: Data/level/lv150: missing"));
    // 0 is the default passed in, so the key was never set; a successful load of level 1 leaves 1
    // or 2 there.
    EXPECT_EQ(DataManager::Get().GetDBKey("DB_Level_Type", 0), 0);  // no profile write
}

}  // namespace
}  // namespace bonbon::testing
