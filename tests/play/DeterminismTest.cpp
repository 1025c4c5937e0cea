// A fixed level, seed and move list always end on the same state, and the golden hash below
// pins what a move does: the piece, cover and blocker layers after every move, the steps each
// move took to come to rest, the objectives still open, the move counter and the score. A change
// to any rule of swaps, matching, gravity, refill, layers, objective credit or scoring changes
// the hash. A won level's last move comes to rest after its won-level sequence.
#include <gtest/gtest.h>

#include <string>

#include "board/BoardText.h"
#include "board/GameLogicDriver.h"
#include "board/MoveSearch.h"
#include "engine/Resources.h"
#include "play/PlayFixture.h"

namespace bonbon::testing {
namespace {

class DeterminismTest : public PlayTest {
  protected:
    static void Mix(uint64_t& hash, const std::string& text) {
        for (char ch : text + "\n")
            hash = (hash ^ uint8_t(ch)) * 1099511628211ull;  // FNV-1a
    }

    // Plays the move search's first move `moves` times (or until the level ends) and hashes
    // the state at rest after each.
    uint64_t Play(const std::string& level, uint64_t seed, int moves) {
        uint64_t hash = 1469598103934665603ull;
        const auto text = engine::Resources(BONBON_DATA_DIR).LoadText("Data/level/" + level);
        EXPECT_TRUE(text) << level;
        if (!text) return hash;
        StartText(*text, seed);
        GameLogicDriver driver(*runtime_, [this] { return level_->IsSettled(); });
        EXPECT_TRUE(driver.RunToRest()) << level;
        int accepted = 0;
        for (int i = 0; i < moves && level_->ResultText() == "playing"; ++i) {
            const auto move = CheckStalemate();
            if (!move) break;
            const int64_t before = driver.steps;
            for (const auto& [cell, dir] : *move) {
                if (dir == OrientationType::NONE) continue;
                accepted += driver.PlaySwap(cell.row, cell.col, dir) ? 1 : 0;
            }
            EXPECT_TRUE(driver.RunToRest()) << level << " move " << i;
            using Layer = std::vector<std::string> (*)();
            for (Layer layer : {&PieceLayerRows, &TopLayerRows, &BarrierLayerRows}) {
                for (const std::string& row : layer())
                    Mix(hash, row);
            }
            for (const auto& objective : level_->Objectives())
                Mix(hash, objective.key + "=" + std::to_string(objective.remaining));
            Mix(hash, "steps=" + std::to_string(driver.steps - before) +
                          " moves=" + std::to_string(LevelManager::Get().iNowMove) +
                          " score=" + std::to_string(LevelManager::Get().LevelScore));
        }
        EXPECT_GT(accepted, 0) << level;
        return hash;
    }
};

TEST_F(DeterminismTest, SameLevelSeedAndMovesGiveTheSameState) {
    uint64_t combined = 0;
    for (const char* level : {"lv1_1", "lv4_1", "lv8_1", "lv13_1", "lv18_1"}) {
        const uint64_t first = Play(level, 7, 50);
        EXPECT_EQ(first, Play(level, 7, 50)) << level;
        combined = combined * 31 + first;
    }
    EXPECT_EQ(combined, 17654737745892150411ull);
}

}  // namespace
}  // namespace bonbon::testing
