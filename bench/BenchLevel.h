// The levels the benchmarks play: square boards of random candies in five colours (9 x 9 unless
// a side is given), built as a level document so they go through the real loader (callers change
// cells before dumping it), and the board built from one on a fresh runtime, as the game screen
// builds one.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "board/BoardConstruction.h"
#include "board/GameLogicDriver.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"

namespace bonbon::bench {

// `moves` is the move budget; the one target (a million "A") is never met. `side` is the board's
// width and height in cells.
inline nlohmann::json FiveColourBoard(int moves, int side) {
    nlohmann::json level;
    level["name"] = 1;
    level["isOpenGuide"] = "0";
    level["Objective"] = {{"levelTpye", 1},
                          {"imove", moves},
                          {"target", nlohmann::json::array({{{"A", 1000000}}})},
                          {"targetPeople", nlohmann::json::object()},
                          {"RemainMoveChangeSkill", nlohmann::json::object()}};
    level["levelMasteryScore1"] = 1;
    level["levelMasteryScore2"] = 2;
    level["levelMasteryScore3"] = 3;
    level["iPandaScore"] = 0;
    level["gemSpawnChance"] = {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}};
    const auto cells = static_cast<size_t>(side);
    auto layer = [cells](const char* cell) {
        return nlohmann::json::array_t(cells, nlohmann::json::array_t(cells, cell));
    };
    level["board"] = {{"visibleSize", {{"width", side}, {"height", side}}},
                      {"ice", layer("X#0#N#")},
                      {"transfer", layer("N#0#")},
                      {"sub", layer("X#@#0#@#")},
                      {"barrier", layer("N#0#")},
                      {"obj", layer("@#@#0#@#")},
                      {"top", layer("@#0#0#")}};
    return level;
}

inline nlohmann::json NineByNineFiveColours(int moves) {
    return FiveColourBoard(moves, 9);
}

// The shipped tables loaded, the game's random source seeded with `seed`, and `levelText` dealt
// on its own runtime, as the game screen deals a level. `error` says why the board was not
// built, if it was not.
struct DealtBoard {
    engine::TestClock clock{engine::CivilTime{2024, 5, 6}};
    engine::Runtime runtime;
    std::string error;

    DealtBoard(const std::string& levelText, uint64_t seed) {
        DataManager::Reset(BONBON_DATA_DIR, seed);
        LevelManager::Reset();
        DataManager& dm = DataManager::Get();
        dm.tables.LocalStaticLoadData(*dm.resources);
        LevelManager::Get().SetClock(&clock);
        SpawnBoardControllers(nullptr);
        if (!LevelManager::Get().LoadLevelData(true, levelText) || !BuildBoard()) {
            error = "the level did not build: " + LevelManager::Get().LastError();
        }
    }
};

// A DealtBoard of seed 11 played to rest by `driver` (no move budget).
struct BenchBoard : DealtBoard {
    GameLogicDriver driver{runtime};

    explicit BenchBoard(const std::string& levelText) : DealtBoard(levelText, 11) {
        if (!error.empty()) return;
        driver.budget = INT64_MAX;
        driver.RunToRest();
    }
};

}  // namespace bonbon::bench
