// Whole games whose every step is pinned: the full piece state (key, special, state and the
// matcher's marks of every cell) is digested after every step, and the digests of a game are
// folded into one value. The golden values were played with every landing pass reading the whole
// board, so a landing pass that works over what changed must reach them step for step.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GameLogicDriver.h"
#include "board/LevelManager.h"
#include "board/MoveSearch.h"

namespace bonbon::testing {

struct LandingGame {
    std::string name;
    std::string text;  // the level document
    uint64_t seed;
    int moves;
};

inline uint64_t BoardDigest() {
    auto mix = [](uint64_t hash, uint64_t value) { return (hash ^ value) * 1099511628211ull; };
    uint64_t hash = 1469598103934665603ull;
    const auto& grid = CandySpawner::spawn->CandyObjArray;
    for (int row = 0; row < grid.Height(); ++row) {
        for (int col = 0; col < grid.Width(); ++col) {
            const CandyObj* piece = grid.At(row, col).Get();
            if (piece == nullptr) {
                hash = mix(hash, 0);
                continue;
            }
            const Candy& c = piece->candy;
            for (char ch : c.Key)
                hash = mix(hash, static_cast<uint8_t>(ch));
            hash = mix(hash, static_cast<uint64_t>(c.skillType) * 64 +
                                 static_cast<uint64_t>(c.State) * 4 + c.isCheck * 2 +
                                 c.isProtect);
        }
    }
    return hash;
}

// Plays `game` on the built board through `driver`: legal moves of the move search and, drawn
// from a seeded source, drags of random pieces (many refused, some making specials at odd
// places), while `playing()` says the level takes moves. The fold of the digests of every step.
template <class Playing>
uint64_t PlayLandingGame(const LandingGame& game, GameLogicDriver& driver, Playing&& playing) {
    uint64_t fold = 1469598103934665603ull;
    int64_t steps = 0;
    driver.budget = 20000;
    driver.onStep = [&] {
        fold = (fold ^ BoardDigest()) * 1099511628211ull;
        ++steps;
    };
    std::mt19937 pick(static_cast<unsigned>(game.seed));
    const int height = LevelManager::Get().GribVisibleSize.height;
    const int width = LevelManager::Get().GribVisibleSize.width;
    bool rested = driver.RunToRest();
    for (int i = 0; i < game.moves && rested && playing(); ++i) {
        if (pick() % 3 == 0) {
            const auto dir = static_cast<OrientationType>(1 + pick() % 4);
            const int row = static_cast<int>(pick() % static_cast<unsigned>(height));
            driver.PlaySwap(row, static_cast<int>(pick() % static_cast<unsigned>(width)), dir);
        } else if (const auto move = CheckStalemate()) {
            for (const auto& [cell, dir] : *move) {
                if (dir != OrientationType::NONE) driver.PlaySwap(cell.row, cell.col, dir);
            }
        }
        rested = driver.RunToRest();
    }
    EXPECT_TRUE(rested) << game.name;
    EXPECT_GT(steps, 100) << game.name;
    driver.onStep = nullptr;
    return fold;
}

}  // namespace bonbon::testing
