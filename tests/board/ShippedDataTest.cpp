/*
 * Checks the real data folder against what the game code relies on: the item tables, the pictures
 * that names are built for, and the level files. The fixture gives each test fresh managers, and
 * each test then loads the tables itself, because the first one has to listen to the log during
 * that load. Without tables or levels the tests are skipped, so a checkout without data does not
 * fail.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "board/BoardConstruction.h"
#include "board/BoardRecords.h"
#include "board/GribSpawner.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "core/ItemCodes.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace bonbon {
namespace {

class ShippedDataTest : public ::testing::Test {
  protected:
    // A skip here also keeps the test body from running, so no test has to ask again whether the
    // tables exist.
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(BONBON_DATA_DIR) / "Data/GameObj.txt")) {
            GTEST_SKIP() << "data/ has no tables yet";
        }
        DataManager::Reset(BONBON_DATA_DIR, 1);
        LevelManager::Reset();
        // A fault logged once per process by an earlier test must still show here.
        engine::ResetLogOnce();
    }
};

TEST_F(ShippedDataTest, TablesLoadCleanAndHoldEveryNamedCode) {
    // Capturing has to begin before the load, or messages written while the tables are read would
    // be missed.
    engine::LogCapture log;
    DataManager& dm = DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    // A clean start says nothing: the empty row after each file's final line feed is no item.
    for (const std::string& line : log.Lines())
        ADD_FAILURE() << line;
    for (const NamedItemCode& named : kNamedItemCodes) {
        EXPECT_FALSE(dm.tables.IsMissingCode(named.code)) << named.code;
    }
    const std::vector<std::string> pictures = {"Pictures/cell/cell0", "Pictures/cell/cell1",
                                               "Pictures/candy/G"};
    for (const auto& name : pictures)
        EXPECT_TRUE(dm.resources->Find(name)) << name;
    // Six colours with a plain picture and four specials each make 30 names. The colour bomb G is
    // looked up above, by its plain picture alone.
    for (char colour = 'A'; colour <= 'F'; ++colour) {
        for (const char* suffix : {"", "_H", "_V", "_T", "_L"}) {
            std::string name = std::string("Pictures/candy/") + colour + suffix;
            EXPECT_TRUE(dm.resources->Find(name)) << name;
        }
    }
    // Three kinds, four sides and two halves give 24 frame pieces. The loops cast plain numbers,
    // so a new enum value is not covered until its bound is raised.
    for (int kind = 0; kind < 3; ++kind) {
        for (int side = 0; side < 4; ++side) {
            for (int half = 0; half < 2; ++half) {
                FramePiece piece{static_cast<CornerType>(kind),
                                 static_cast<CornerDirectionType>(side),
                                 static_cast<CornerABType>(half)};
                EXPECT_TRUE(dm.resources->Find(FramePictureName(piece))) << FramePictureName(piece);
            }
        }
    }
}

TEST_F(ShippedDataTest, CatalogueFlagsLeaveEveryRuleReachable) {
    DataManager& dm = DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    struct Fact {
        const char* key;
        const char* column;
        bool flag;
        const char* rule;
    };
    // Each row ties a table flag to the rule that depends on it, and a failure prints that rule. A
    // changed flag would not stop the tables from loading; the rule would just no longer apply.
    const Fact facts[] = {
        {"STONE", "removebyskill", true, "a sweep removes the stone and stops after it"},
        {"G", "remove", true, "a colour bomb is removed when it goes off"},
        {"FM", "removebyskill", true, "a special's hit charges the colour collector"},
        {"FSQ", "removebyskill", true, "a special's hit charges the launcher"},
        {"QP", "removebyskill", true, "a special's hit spins the wheel"},
        {"GD", "removebyskill", true, "effects clear jelly"},
        {"CHO", "downremove", true, "a match next to chocolate clears it"},
        {"bgs1", "removebyskill", false, "a sweep leaves a chain segment in place"},
    };
    for (const Fact& fact : facts) {
        EXPECT_EQ(dm.tables.dDataGameObj.Flag(fact.key, fact.column), fact.flag)
            << fact.key << " " << fact.column << ": " << fact.rule;
    }
    EXPECT_EQ(dm.tables.dDataGameObj.Text("G", "specialtype"), "100");
}

TEST_F(ShippedDataTest, EveryShippedLevelLoadsAndDeals) {
    DataManager& dm = DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    const auto folder = std::filesystem::path(BONBON_DATA_DIR) / "Data/level";
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // Names the level file in every failure below, since one test walks through all of them.
        SCOPED_TRACE(entry.path().filename().string());
        ++levels;
        auto text = engine::ReadWholeFile(entry.path());
        ASSERT_TRUE(text);
        // Each level gets its own runtime, which ends with the loop step. The controllers are
        // spawned before the level is loaded, and the board is built last.
        engine::Runtime runtime;
        SpawnBoardControllers(nullptr);
        ASSERT_TRUE(LevelManager::Get().LoadLevelData(true, *text))
            << LevelManager::Get().LastError();
        EXPECT_TRUE(BuildBoard());
    }
    // Without this an empty folder would pass as if its levels had been checked.
    if (levels == 0) GTEST_SKIP() << "data/ has no levels yet";
}

}  // namespace
}  // namespace bonbon
