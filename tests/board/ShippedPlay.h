// Plays shipped levels headless for the determinism and soak tests: the real tables, a level
// file, a fixed seed, and legal swaps (the move search's first move, or a random one of the
// board's legal swaps) played through the real input until the moves run out.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "board/BoardConstruction.h"
#include "board/BoardText.h"
#include "board/CandySpawner.h"
#include "board/GameLogicDriver.h"
#include "board/LevelManager.h"
#include "board/MoveSearch.h"
#include "core/DataManager.h"
#include "engine/Clock.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace bonbon::testing {

struct PlayedLevel {
    bool rested = true;  // every action found rest within the budget
    int accepted = 0;
    std::vector<std::string> board;
    uint64_t hash = 1469598103934665603ull;  // FNV-1a over the boards after every action
};

// Plays `level` (a file under data/Data/level) with `seed` for at most `moves` actions.
// `check` runs at every rest.
inline PlayedLevel PlayShippedLevel(const std::string& level, uint64_t seed, int moves,
                                    const std::function<void()>& check = {}) {
    PlayedLevel played;
    DataManager::Reset(BONBON_DATA_DIR, seed);
    LevelManager::Reset();
    DataManager& dm = DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    engine::TestClock clock{engine::CivilTime{2024, 5, 6}};
    LevelManager::Get().SetClock(&clock);
    auto text = engine::ReadWholeFile(std::string(BONBON_DATA_DIR) + "/Data/level/" + level);
    EXPECT_TRUE(text.has_value()) << level;
    if (!text) return played;
    engine::Runtime runtime;
    SpawnBoardControllers(nullptr);
    EXPECT_TRUE(LevelManager::Get().LoadLevelData(true, *text)) << level;
    EXPECT_TRUE(BuildBoard()) << level;
    GameLogicDriver driver(runtime);
    auto record = [&] {
        played.board = PieceLayerRows();
        for (const std::string& row : played.board) {
            for (char ch : row + "\n")
                played.hash = (played.hash ^ uint8_t(ch)) * 1099511628211ull;
        }
        if (check) check();
    };
    played.rested = driver.RunToRest();
    for (int i = 0; i < moves && played.rested && LevelManager::Get().iNowMove > 0; ++i) {
        const auto move = CheckStalemate();
        if (!move) break;
        for (const auto& [cell, dir] : *move) {
            if (dir == OrientationType::NONE) continue;
            played.accepted += driver.PlaySwap(cell.row, cell.col, dir) ? 1 : 0;
        }
        played.rested = driver.RunToRest();
        record();
    }
    return played;
}

}  // namespace bonbon::testing
