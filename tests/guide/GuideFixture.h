// A fixture for the tutorial's tests: the shipped tables and texts (English), a level written in
// a few rows (as the level-play tests write them) with its tutorial switched on, the board
// built and the level controller set up, and tutorial scripts of the test's own beside the
// shipped ones, all on the virtual clock with a fixed seed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardConstruction.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "guide/Guide.h"
#include "guide/GuideUI.h"
#include "play/PassLevel.h"
#include "play/PlayFixture.h"
#include "shell/ShellState.h"
#include "shell/SystemLocale.h"

namespace bonbon::testing {

inline constexpr int kGuideTestLevel = 9001;

// No line at rest; the one line a swap makes is (board row 2, column 2) down, the guided one,
// and (row 3, column 3) down elsewhere.
inline const std::vector<std::string> kGuideBoard = {"A B C D E", "B C D E A", "A A B C D",
                                                     "C D A E B", "D E C E C"};

// A data folder that is the shipped one but for its "Data/guide", which holds the shipped
// scripts and the test's own (written by Script()).
inline std::filesystem::path GuideDataRoot() {
    namespace fs = std::filesystem;
    const fs::path shipped = BONBON_DATA_DIR;
    const fs::path root = fs::path(BONBON_BINARY_DIR) / "test-data-guide";
    fs::remove_all(root);
    fs::create_directories(root / "Data" / "guide");
    for (const auto& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "Data")
            fs::create_symlink(entry.path(), root / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(shipped / "Data")) {
        if (entry.path().filename() != "guide")
            fs::create_symlink(entry.path(), root / "Data" / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(shipped / "Data" / "guide"))
        fs::create_symlink(entry.path(), root / "Data" / "guide" / entry.path().filename());
    return root;
}

class GuideTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = GuideDataRoot();
        runtime_ = std::make_unique<engine::Runtime>();
        DataManager::Reset(root_.string(), 1);
        ResetShellState();
        engine::ResetLogOnce();
        DataManager& dm = DataManager::Get();
        dm.tables.LocalStaticLoadData(*dm.resources);
        FixedLocale english({"en"});
        Shell().language.LoadLanguage("", english);
    }

    void TearDown() override { runtime_.reset(); }

    // The test's script for the test level.
    void Script(const std::string& json) {
        std::ofstream(root_ / "Data" / "guide" / ("lv" + std::to_string(kGuideTestLevel) + ".json"))
            << json;
    }

    // Builds the test board as level kGuideTestLevel, sets up the controller and starts the
    // tutorial, as the game screen does when the intro closes.
    void StartLevel(const std::vector<std::string>& rows = kGuideBoard) {
        Json level = PlayLevel(rows, Json::array({{{"A", 30}}}));
        level["isOpenGuide"] = "1";
        DataManager::Get().board.iSelectNowLv = kGuideTestLevel;
        LevelManager::Reset();
        LevelManager::Get().SetClock(&clock_);
        SpawnBoardControllers(nullptr);
        ASSERT_TRUE(LevelManager::Get().LoadLevelData(true, level.dump()))
            << LevelManager::Get().LastError();
        ASSERT_TRUE(BuildBoard());
        level_ = &runtime_->Spawn<PassLevel>();
        runtime_->Step();
        ASSERT_TRUE(Guide::StartsFor(kGuideTestLevel, LevelManager::Get().isOpenGuide));
        guide_ = &runtime_->Spawn<Guide>();
        guide_->StartGuide();
    }

    void Seconds(double s) { runtime_->RunSeconds(s); }

    engine::TestClock clock_{engine::CivilTime{2024, 5, 6}};
    std::filesystem::path root_;
    std::unique_ptr<engine::Runtime> runtime_;
    PassLevel* level_ = nullptr;
    Guide* guide_ = nullptr;
};

}  // namespace bonbon::testing
