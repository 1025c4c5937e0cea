// The level the benchmarks play: 9 x 9 cells of random candies in five colours, built as a level
// document so it goes through the real loader. Callers change cells before dumping it.
#pragma once

#include <nlohmann/json.hpp>

namespace bonbon::bench {

// `moves` is the move budget; the one target (a million "A") is never met.
inline nlohmann::json NineByNineFiveColours(int moves) {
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
    auto layer = [](const char* cell) {
        return nlohmann::json::array_t(9, nlohmann::json::array_t(9, cell));
    };
    level["board"] = {{"visibleSize", {{"width", 9}, {"height", 9}}},
                      {"ice", layer("X#0#N#")},
                      {"transfer", layer("N#0#")},
                      {"sub", layer("X#@#0#@#")},
                      {"barrier", layer("N#0#")},
                      {"obj", layer("@#@#0#@#")},
                      {"top", layer("@#0#0#")}};
    return level;
}

}  // namespace bonbon::bench
