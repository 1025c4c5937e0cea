// The landing pass works over what changed since the last pass; the whole-board pass is the
// reference. Whole games are played both ways and the full piece state (key, special, state and
// the matcher's marks of every cell) is digested after every step: the two must never part.
#include <gtest/gtest.h>

#include <random>

#include "../../bench/BenchLevel.h"
#include "board/BoardConstruction.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GameLogicDriver.h"
#include "board/LevelManager.h"
#include "board/MoveSearch.h"
#include "board/RemoveControlle.h"
#include "core/DataManager.h"
#include "engine/Clock.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace bonbon::testing {
namespace {

struct Game {
    std::string name;
    std::string text;  // the level document
    uint64_t seed;
    int moves;
};

uint64_t Mix(uint64_t hash, uint64_t value) {
    return (hash ^ value) * 1099511628211ull;
}

uint64_t BoardDigest() {
    uint64_t hash = 1469598103934665603ull;
    const auto& grid = CandySpawner::spawn->CandyObjArray;
    for (int row = 0; row < grid.Height(); ++row) {
        for (int col = 0; col < grid.Width(); ++col) {
            const CandyObj* piece = grid.At(row, col).Get();
            if (piece == nullptr) {
                hash = Mix(hash, 0);
                continue;
            }
            const Candy& c = piece->candy;
            for (char ch : c.Key)
                hash = Mix(hash, static_cast<uint8_t>(ch));
            hash = Mix(hash, static_cast<uint64_t>(c.skillType) * 64 +
                                 static_cast<uint64_t>(c.State) * 4 + c.isCheck * 2 +
                                 c.isProtect);
        }
    }
    return hash;
}

// The digests after every step of `game`: legal moves of the move search and, drawn from a
// seeded source, drags of random pieces (many refused, some making specials at odd places).
std::vector<uint64_t> Play(const Game& game, bool wholeBoard) {
    RemoveControlle::landingPassesWholeBoard = wholeBoard;
    std::vector<uint64_t> digests;
    DataManager::Reset(BONBON_DATA_DIR, game.seed);
    LevelManager::Reset();
    DataManager& dm = DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    engine::TestClock clock{engine::CivilTime{2024, 5, 6}};
    LevelManager::Get().SetClock(&clock);
    engine::Runtime runtime;
    SpawnBoardControllers(nullptr);
    EXPECT_TRUE(LevelManager::Get().LoadLevelData(true, game.text)) << game.name;
    EXPECT_TRUE(BuildBoard()) << game.name;
    GameLogicDriver driver(runtime);
    driver.budget = 20000;
    driver.onStep = [&] { digests.push_back(BoardDigest()); };
    std::mt19937 pick(static_cast<unsigned>(game.seed));
    const int height = LevelManager::Get().GribVisibleSize.height;
    const int width = LevelManager::Get().GribVisibleSize.width;
    bool rested = driver.RunToRest();
    for (int i = 0; i < game.moves && rested && LevelManager::Get().iNowMove > 0; ++i) {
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
    RemoveControlle::landingPassesWholeBoard = true;
    return digests;
}

// Shipped levels (among them covers, blockers, jelly and launchers) and a large random board,
// seeds where pieces come back to rest without a landing (a swap moved back, a bump against the
// edge) next to a group that then matches, or change key in place (a launcher's hit).
std::vector<Game> Games() {
    std::vector<Game> games;
    const engine::Resources data(BONBON_DATA_DIR);
    for (const char* level : {"lv4_1", "lv9_1", "lv18_1", "lv20_1", "lv23_1", "lv27_1", "lv31_1"}) {
        const auto text = data.LoadText(std::string("Data/level/") + level);
        if (text) games.push_back({level, *text, 102, 40});
    }
    games.push_back({"five colours 32 x 32", bench::FiveColourBoard(1000, 32).dump(), 202, 15});
    return games;
}

TEST(LandingPassTest, PlaysEveryStepAsTheWholeBoardPassDoes) {
    for (const Game& game : Games()) {
        const std::vector<uint64_t> whole = Play(game, true);
        const std::vector<uint64_t> landing = Play(game, false);
        const auto parted = std::mismatch(whole.begin(), whole.end(), landing.begin(), landing.end());
        EXPECT_TRUE(parted.first == whole.end() && parted.second == landing.end())
            << game.name << ": the two part at step " << (parted.first - whole.begin()) << " of "
            << whole.size();
        EXPECT_GT(whole.size(), 100u) << game.name;
    }
}

}  // namespace
}  // namespace bonbon::testing
