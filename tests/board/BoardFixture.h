// A tiny catalogue and level documents built in code, and a fixture that loads and builds boards
// on a fresh runtime with a fixed seed, for the board tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board/BoardConstruction.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"

namespace bonbon::testing {

using Json = nlohmann::ordered_json;

// Supplies board tests with a small piece catalogue, a blank level document and a fixture that
// builds a board runtime from them. InstallTinyTables replaces the shipped tables with inline
// text; TinyLevel makes a complete level with default cells, which SetCell then edits one at a
// time; BoardTest::Load hands the result to the level holder as JSON text. Everything sits in
// global holders, so Restart resets them in a set order before each test, and the tables go in
// after DataManager::Reset, which would otherwise replace them.
inline void InstallTinyTables() {
    GameTables& t = DataManager::Get().tables;
    t.dDataGameObj = ParseTable(
        "pieces\n"
        "key,type,shape,specialtype,remove,move,nextlevel,sound,removebyskill,x\n"
        "A,1,1,,Y,Y,,,Y,\nB,2,1,,Y,Y,,,Y,\nC,3,1,,Y,Y,,,Y,\nD,4,1,,Y,Y,,,Y,\nE,5,1,,Y,Y,,,Y,\n"
        "F,6,1,,Y,Y,,,Y,\nG,100,1,100,Y,Y,,,Y,\nB2,2,1,,Y,Y,B,,Y,\nA_B,47,1,300,Y,Y,,,Y,\n"
        "B_B,48,1,300,Y,Y,,,Y,\nC_B,49,1,300,Y,Y,,,Y,\nFSQ,20,1,202,N,N,,,N,\nROCK,40,1,,N,N,,,N,\n"
        "DG,12,1,,N,Y,,,N,\nCHO,9,1,,N,N,,,Y,\nGD,44,1,203,N,N,,,Y,\n",
        "Data/GameObj");
    t.dDataGameSub = ParseTable(
        "floors\nkey,name,resType,iseffect,nextlevel,isnull,ismovedown,x\n"
        "X,x,0,,,N,Y,\nW,w,0,,,N,Y,\nE,e,0,,,N,Y,\nN,n,0,,,Y,N,\nK,k,0,,,N,Y,\n",
        "Data/GameSub");
    t.dDataGameTop =
        ParseTable("covers\nkey,type,shuffle,x\nT,1,N,\nS,2,N,\nZ,3,Y,\n", "Data/GameTop");
    t.dDataGameBarrier =
        ParseTable("blockers\nkey,type,nextlevel,x\nPDB,1,,\nCO1,2,,\n", "Data/GameBarrier");
    t.dDataIce = ParseTable("large\nkey,resType,shape,direction,type,x\nI4,1,4,0,1,\n", "Data/Ice");
    t.dDataGameTransfer =
        ParseTable("belts\nkey,resType,function,type,x\nT1,1,1,1,\n", "Data/GameTransfer");
    t.dDataLevel1_1 = ParseTable("tutorial\nkey,col,x\n1,A|B||Q|C,\n2,D,\n", "Data/Level1_1");
    t.initKeyCache();
}

// A level whose every cell is empty/default, with the given spawn colours.
inline Json TinyLevel(int width, int height,
                      const std::vector<std::string>& colours = {"A", "B", "C"}) {
    Json level;
    level["name"] = 7;
    level["isOpenGuide"] = "0";
    level["Objective"] = {{"levelTpye", 1},
                          {"imove", 20},
                          {"target", Json::array({Json{{"A", 20}}, Json{{"B", 15}, {"CHO", 4}}})},
                          {"targetPeople", {{"1", "owl"}}},
                          {"RemainMoveChangeSkill", {{"C_5_SKILL", 80}, {"V_SKILL", 120}}}};
    level["levelMasteryScore1"] = 100;
    level["levelMasteryScore2"] = 200;
    level["levelMasteryScore3"] = 300;
    level["iPandaScore"] = 50;
    Json gems = Json::object();
    // Every colour gets the same weight of 1; a colour listed twice still makes one entry, because
    // the name is the key.
    for (const auto& c : colours)
        gems[c] = 1;
    level["gemSpawnChance"] = gems;
    // Builds one layer as `height` rows of `width` copies of the cell. All six layers share this
    // shape, so the same row and column address any of them.
    auto layer = [&](const char* cell) {
        Json rows = Json::array();
        for (int i = 0; i < height; ++i) {
            Json row = Json::array();
            for (int j = 0; j < width; ++j)
                row.push_back(cell);
            rows.push_back(row);
        }
        return rows;
    };
    level["board"] = {{"visibleSize", {{"width", width}, {"height", height}}},
                      {"ice", layer("X#0#N#")},
                      {"transfer", layer("N#0#")},
                      {"sub", layer("X#@#0#@#")},
                      {"barrier", layer("N#0#")},
                      {"obj", layer("@#@#0#@#")},
                      {"top", layer("@#0#0#")}};
    return level;
}

// Sets one cell of a layer; `fileRow` counts from the top as the file lists rows.
inline void SetCell(Json& level, const char* layer, int fileRow, int col, const std::string& cell) {
    // The indexes must lie inside the level: on a mutable JSON value, operator[] adds a missing
    // key or pads a short array with nulls instead of failing, so a mistyped layer name would go
    // unnoticed here.
    level["board"][layer][static_cast<size_t>(fileRow)][static_cast<size_t>(col)] = cell;
}

class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override { Restart(1); }

    // A fresh profile, catalogue, level holder and runtime with the board controllers.
    void Restart(uint64_t seed) {
        // The old runtime is destroyed before the global data and level holder it ran on are
        // reset; the new one is made after the tables are in, and the controllers are spawned
        // last.
        runtime_.reset();
        DataManager::Reset(BONBON_DATA_DIR, seed);
        LevelManager::Reset();
        LevelManager::Get().SetClock(&clock_);
        InstallTinyTables();
        runtime_ = std::make_unique<engine::Runtime>();
        SpawnBoardControllers(nullptr);
    }

    bool Load(const Json& level, int number = 200) {
        // The level number is selected before loading because LoadLevelData receives only the
        // document text, not the number.
        DataManager::Get().board.iSelectNowLv = number;
        return LevelManager::Get().LoadLevelData(true, level.dump());
    }

    // Declared ahead of runtime_, so it is destroyed after it; the level holder keeps working with
    // this clock through a pointer.
    engine::TestClock clock_{engine::CivilTime{2024, 5, 6}};
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace bonbon::testing
