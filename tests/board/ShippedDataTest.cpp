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
    engine::LogCapture log;
    DataManager& dm = DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    // The empty-key row after each file's final line feed is reported by the key index by
    // design; only DATA ERROR lines are faults of the data.
    for (const std::string& line : log.Lines()) {
        if (line.find("DATA ERROR") != std::string::npos) ADD_FAILURE() << line;
    }
    for (const NamedItemCode& named : kNamedItemCodes) {
        EXPECT_FALSE(dm.tables.IsMissingCode(named.code)) << named.code;
    }
    const std::vector<std::string> pictures = {"Pictures/cell/cell0", "Pictures/cell/cell1",
                                               "Pictures/candy/G"};
    for (const auto& name : pictures)
        EXPECT_TRUE(dm.resources->Find(name)) << name;
    for (char colour = 'A'; colour <= 'F'; ++colour) {
        for (const char* suffix : {"", "_H", "_V", "_T", "_L"}) {
            std::string name = std::string("Pictures/candy/") + colour + suffix;
            EXPECT_TRUE(dm.resources->Find(name)) << name;
        }
    }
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

TEST_F(ShippedDataTest, EveryShippedLevelLoadsAndDeals) {
    DataManager& dm = DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    const auto folder = std::filesystem::path(BONBON_DATA_DIR) / "Data/level";
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++levels;
        auto text = engine::ReadWholeFile(entry.path());
        ASSERT_TRUE(text);
        engine::Runtime runtime;
        SpawnBoardControllers(nullptr);
        ASSERT_TRUE(LevelManager::Get().LoadLevelData(true, *text))
            << LevelManager::Get().LastError();
        EXPECT_TRUE(BuildBoard());
    }
    if (levels == 0) GTEST_SKIP() << "data/ has no levels yet";
}

}  // namespace
}  // namespace bonbon
