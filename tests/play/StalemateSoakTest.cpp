// Every shipped level played with level play on, swap after swap: each board comes back to rest
// and, while the attempt goes on, always has a move (a board that ran out of them was shuffled).
#include <gtest/gtest.h>

#include <filesystem>

#include "board/GameLogicDriver.h"
#include "board/MoveSearch.h"
#include "engine/Resources.h"
#include "play/PlayFixture.h"

namespace bonbon::testing {
namespace {

constexpr int kMovesPerLevel = 100;  // more than any shipped budget

class StalemateSoakTest : public PlayTest {};

TEST_F(StalemateSoakTest, NoShippedBoardIsLeftWithoutAMove) {
    const std::filesystem::path folder = std::filesystem::path(BONBON_DATA_DIR) / "Data/level";
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const auto text = engine::ReadWholeFile(entry.path().string());
        ASSERT_TRUE(text);
        StartText(*text, 7);
        GameLogicDriver driver(*runtime_, [this] { return level_->IsSettled(); });
        ASSERT_TRUE(driver.RunToRest());
        for (int i = 0; i < kMovesPerLevel && level_->ResultText() == "playing"; ++i) {
            // A move as the idle check counts one: a line, or two specials or a colour bomb
            // swapped (a boss's chocolate can leave only those).
            auto move = CheckStalemate();
            if (!move || move->size() <= 1) move = CheckStalemateTipSkillToSkill_Precedence();
            if (!move) move = CheckSkillForCai();
            ASSERT_TRUE(move && move->size() > 1) << "no move after " << i << " moves";
            for (const auto& [cell, direction] : *move) {
                if (direction != OrientationType::NONE)
                    driver.PlaySwap(cell.row, cell.col, direction);
            }
            ASSERT_TRUE(driver.RunToRest()) << "no rest after move " << i + 1;
        }
        ++levels;
    }
    EXPECT_GE(levels, 20);
}

}  // namespace
}  // namespace bonbon::testing
