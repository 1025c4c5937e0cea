// Shared set-up of the map's tests: the shell's fixture over a small data folder holding the
// shipped button places, level kinds and texts, and a panel table whose Play, Sign, FreeDrops and
// RateUs kinds (and a few the screen opens) are recording panels, so the map's panel sequence can
// be read off the stack.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "../shell/ShellFixture.h"
#include "engine/Clock.h"
#include "map/LevelSceneUI.h"
#include "map/MapController.h"
#include "map/MapLayouts.h"
#include "profile/ProfileAccess.h"

namespace bonbon::testing {

inline constexpr const char* kMapPanelTable = R"({"infoList": [
  {"panelTypeString": "Play", "path": "Test/Recording"},
  {"panelTypeString": "Sign", "path": "Test/Recording"},
  {"panelTypeString": "FreeDrops", "path": "Test/Recording"},
  {"panelTypeString": "RateUs", "path": "Test/Recording"},
  {"panelTypeString": "GameQuit", "path": "Test/Recording"},
  {"panelTypeString": "Setting", "path": "Test/Recording"},
  {"panelTypeString": "Message", "path": "Test/Recording"},
  {"panelTypeString": "BuyLives", "path": "Test/Recording"}
]})";

class MapTest : public ShellTest {
  protected:
    // A profile that has passed `passed` levels with `stars(L)` stars each.
    void StartMap(int passed, bool firstWin = false, const std::string& panels = kMapPanelTable) {
        namespace fs = std::filesystem;
        // One folder per test program: ctest runs the programs side by side.
        const fs::path root =
            fs::path(BONBON_BINARY_DIR) / ("test-data-map-" BONBON_TEST_PROGRAM);
        fs::create_directories(root / "Data");
        for (const char* table :
             {"MapBtnConf.txt", "levelSelect.txt", "Language.txt", "Challenge.txt",
              "AwardCatalogue.txt"}) {
            fs::copy_file(fs::path(BONBON_DATA_DIR) / "Data" / table, root / "Data" / table,
                          fs::copy_options::overwrite_existing);
        }
        // The click of the buttons, for the tests that listen.
        fs::create_directories(root / "audio");
        fs::copy_file(fs::path(BONBON_DATA_DIR) / "audio" / "button.ogg", root / "audio" / "button.ogg",
                      fs::copy_options::overwrite_existing);
        std::ofstream(root / "UIPanelType.json") << panels;
        StartShell(root.string());
        LoadTexts("en");
        auto& dm = DataManager::Get();
        auto& tables = dm.tables;
        tables.dDataMapBtnConf = LoadData(*dm.resources, "", "MapBtnConf", false, "");
        tables.dDataLevelSelect = LoadData(*dm.resources, "", "levelSelect", false, "");
        tables.dDataChallenge = LoadData(*dm.resources, "", "Challenge", false, "");
        tables.dDataAwardCatalogue = LoadData(*dm.resources, "", "AwardCatalogue", false, "");
        clock = std::make_shared<engine::TestClock>(engine::CivilTime{2026, 12, 25, 10, 0, 0});
        dm.profile.clock = clock;
        dm.SaveDBKey("DB_iNowPassLevelID", passed);
        dm.profile.iNowPassLevelID = passed;
        dm.profile.OpenNewLevel = firstWin;
        SceneManager::Instance().InitSceneInfo();
        map::RegisterMapLayouts();
    }
    void OpenMap() { SceneManager::Instance().LoadScene("LevelScene"); }
    map::MapController& Map() { return *map::MapController::controller; }
    map::LevelSceneUI& Screen() { return *map::LevelSceneUI::action; }

    // Screen point of level L's button at the map's current scroll.
    engine::Vec2 ButtonOnScreen(int level) {
        const engine::Vec2 p = Map().Layout().OnMap(level);
        return {engine::kScreenWidth / 2 + p.x, map::ScreenY(p.y, Map().ContentY())};
    }
    void Tap(engine::Vec2 at) {
        runtime->GetInput().Press(at);
        Steps(1);
        runtime->GetInput().Release(at);
        Steps(1);
    }
    // A finger drag of `dy` layout pixels (positive: down the screen) over `steps` steps.
    void Drag(float dy, int steps = 10, engine::Vec2 from = {200, 700}) {
        auto& input = runtime->GetInput();
        input.Press(from);
        Steps(1);
        for (int i = 1; i <= steps; ++i) {
            input.Move({from.x, from.y + dy * static_cast<float>(i) / static_cast<float>(steps)});
            Steps(1);
        }
        input.Release({from.x, from.y + dy});
        Steps(2);
    }
    std::shared_ptr<engine::TestClock> clock;
};

}  // namespace bonbon::testing
