// A fixture for level-play tests: the shipped tables, a level document written in a few rows
// (top row first, one token per cell as the sim prints boards), a fresh runtime with the board
// built from it and the level controller set up, all on the virtual clock with a fixed seed.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "board/BoardConstruction.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "play/PassLevel.h"

namespace bonbon::testing {

using Json = nlohmann::ordered_json;

// A level whose piece layer is given as rows of tokens: "@" a random colour, "#" no cell, "G"
// empty at start, else a GameObj key. `floor` lists cells ("r,c" in file rows) with a "PDB".
inline Json PlayLevel(const std::vector<std::string>& rows, const Json& targets, int kind = 1,
                      int moves = 20, const std::vector<std::pair<int, int>>& floor = {}) {
    std::vector<std::vector<std::string>> tokens;
    for (const std::string& row : rows) {
        std::istringstream in(row);
        std::vector<std::string> line;
        for (std::string token; in >> token;)
            line.push_back(token);
        tokens.push_back(line);
    }
    const size_t height = tokens.size();
    const size_t width = tokens.front().size();
    auto layer = [&](auto cell) {
        Json out = Json::array();
        for (size_t i = 0; i < height; ++i) {
            Json line = Json::array();
            for (size_t j = 0; j < width; ++j)
                line.push_back(cell(i, j));
            out.push_back(line);
        }
        return out;
    };
    auto token = [&](size_t i, size_t j) { return tokens[i][j]; };
    Json level;
    level["name"] = 300;
    level["isOpenGuide"] = "0";
    level["Objective"] = {{"levelTpye", kind},
                          {"imove", moves},
                          {"target", targets},
                          {"targetPeople", Json::object()},
                          {"RemainMoveChangeSkill", Json::object()}};
    level["levelMasteryScore1"] = 100;
    level["levelMasteryScore2"] = 200;
    level["levelMasteryScore3"] = 300;
    level["iPandaScore"] = 50;
    level["gemSpawnChance"] = {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}};
    level["board"] = {{"visibleSize", {{"width", width}, {"height", height}}},
                      {"ice", layer([](size_t, size_t) { return "X#0#N#"; })},
                      {"transfer", layer([](size_t, size_t) { return "N#0#"; })},
                      {"sub", layer([&](size_t i, size_t j) {
                           return std::string(token(i, j) == "#" ? "N" : "X") + "#@#0#@#";
                       })},
                      {"barrier", layer([&](size_t i, size_t j) {
                           for (auto [r, c] : floor) {
                               if (static_cast<size_t>(r) == i && static_cast<size_t>(c) == j)
                                   return "PDB#0#";
                           }
                           return "N#0#";
                       })},
                      {"obj", layer([&](size_t i, size_t j) {
                           const std::string t = token(i, j);
                           if (t == "@" || t == "#") return std::string("@#@#0#@#");
                           if (t == "G") return std::string("@#@#0#G#");
                           return t + "#@#0#@#";
                       })},
                      {"top", layer([](size_t, size_t) { return "@#0#0#"; })}};
    return level;
}

class PlayTest : public ::testing::Test {
  protected:
    // Loads and builds the level and lets the controller set up (one step).
    void Start(const Json& level, uint64_t seed = 1) { StartText(level.dump(), seed); }

    void StartText(const std::string& levelText, uint64_t seed = 1) {
        runtime_.reset();
        DataManager::Reset(BONBON_DATA_DIR, seed);
        DataManager& dm = DataManager::Get();
        dm.tables.LocalStaticLoadData(*dm.resources);
        dm.board.iSelectNowLv = 300;
        LevelManager::Reset();
        LevelManager::Get().SetClock(&clock_);
        runtime_ = std::make_unique<engine::Runtime>();
        SpawnBoardControllers(nullptr);
        ASSERT_TRUE(LevelManager::Get().LoadLevelData(true, levelText))
            << LevelManager::Get().LastError();
        ASSERT_TRUE(BuildBoard());
        level_ = &runtime_->Spawn<PassLevel>();
        runtime_->Step();
        ASSERT_TRUE(level_->isStartGame);
    }

    std::vector<int> Values() const {
        std::vector<int> values;
        for (const Bubble& box : level_->AllTargetBubbles)
            values.push_back(box.value);
        return values;
    }

    engine::TestClock clock_{engine::CivilTime{2024, 5, 6}};
    std::unique_ptr<engine::Runtime> runtime_;
    PassLevel* level_ = nullptr;
};

}  // namespace bonbon::testing
