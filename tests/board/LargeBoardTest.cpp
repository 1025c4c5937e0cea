// Boards far wider than any shipped level come to rest: after the deal and after each of a few
// moves, the cascades end within the driver's budget. On a wide board a sweep that ran to the
// edge set off more specials than it cleared and the chain fed itself for ever.
#include <gtest/gtest.h>

#include "../../bench/BenchLevel.h"
#include "board/GameLogicDriver.h"
#include "board/MoveSearch.h"

namespace bonbon::testing {
namespace {

constexpr int kMoves = 5;

struct LargeBoard {
    const char* name;
    int side;
    uint64_t seed;
    const char* cell;  // every obj cell of the level, or null for random pieces
};

// Deals the board and plays the move search's first move kMoves times; which wait found no
// rest ("deal", "move N"), or empty when every wait did.
std::string FirstWaitWithoutRest(const LargeBoard& board) {
    nlohmann::json level = bench::FiveColourBoard(1000, board.side);
    if (board.cell != nullptr) {
        for (auto& row : level["board"]["obj"])
            for (auto& cell : row)
                cell = board.cell;
    }
    bench::DealtBoard fresh(level.dump(), board.seed);
    if (!fresh.error.empty()) return fresh.error;
    GameLogicDriver driver(fresh.runtime);
    driver.budget = GameLogicDriver::kStepBudget;  // the sim's limit of one wait for rest
    if (!driver.RunToRest()) return "deal";
    for (int i = 1; i <= kMoves; ++i) {
        const auto move = CheckStalemate();
        if (!move) return "no move " + std::to_string(i);
        for (const auto& [cell, dir] : *move) {
            if (dir != OrientationType::NONE) driver.PlaySwap(cell.row, cell.col, dir);
        }
        if (!driver.RunToRest()) return "move " + std::to_string(i);
    }
    return {};
}

TEST(LargeBoardTest, WideBoardsComeToRestAfterTheDealAndAfterMoves) {
    const LargeBoard boards[] = {
        {"48 x 48", 48, 3, nullptr},
        {"48 x 48", 48, 8, nullptr},
        {"64 x 64", 64, 1, nullptr},
        {"64 x 64", 64, 2, nullptr},
        {"64 x 64", 64, 5, nullptr},
        {"64 x 64", 64, 6, nullptr},
        // Every cell starts red: the first pass matches the whole board into specials at once.
        {"64 x 64 all red", 64, 1, "A#@#0#@#"},
    };
    for (const LargeBoard& board : boards) {
        EXPECT_EQ(FirstWaitWithoutRest(board), "") << board.name << ", seed " << board.seed;
    }
}

}  // namespace
}  // namespace bonbon::testing
