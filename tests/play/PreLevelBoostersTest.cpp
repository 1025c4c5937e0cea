// The pre-level boosters on the board, without the game screen: what a placement with nowhere to
// go spends, and the step in which the extra moves are paid for.
#include <gtest/gtest.h>

#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "play/PlayFixture.h"
#include "play/PreLevelBoosters.h"
#include "profile/UserManager.h"

namespace bonbon::testing {
namespace {

using profile::UserManager;

class PreLevelBoostersTest : public PlayTest {
  protected:
    static void Own(Put_SkillType kind, int count) {
        DataManager::Get().SaveDBKey(UserManager::SkillKey(kind), count);
    }
    static int Owned(Put_SkillType kind) { return UserManager::getSkill(kind); }
    int Specials() const {
        int found = 0;
        const Size size = LevelManager::Get().GribVisibleSize;
        for (int row = 0; row < size.height; ++row)
            for (int col = 0; col < size.width; ++col)
                if (const CandyObj* piece = LivePieceAt(row, col))
                    found += piece->candy.skillType != SkillType::NONE ? 1 : 0;
        return found;
    }
};

// Purple candies and wrapped chocolates only: no piece either placement may land on, so nothing is
// placed and nothing spent, and the choices are cleared all the same.
TEST_F(PreLevelBoostersTest, NoCandidateCellPlacesAndSpendsNothing) {
    Start(
        PlayLevel({"F CHO_LV F", "CHO_LV F CHO_LV", "F CHO_LV F"}, Json::array({Json{{"A", 5}}})));
    EXPECT_TRUE(PreLevelBoosters::StripedCandidates().empty());
    EXPECT_TRUE(PreLevelBoosters::ColourBombCandidates().empty());
    Own(Put_SkillType::play2, 1);
    Own(Put_SkillType::play3, 1);
    DataManager::Get().preLevel = {false, true, true};
    runtime_->Spawn<PreLevelBoosters>();
    runtime_->RunSeconds(10.0);

    EXPECT_EQ(Owned(Put_SkillType::play2), 1);
    EXPECT_EQ(Owned(Put_SkillType::play3), 1);
    EXPECT_EQ(Specials(), 0);
    const PreLevelChoice& choice = DataManager::Get().preLevel;
    EXPECT_FALSE(choice.bSelectPlaySkill2 || choice.bSelectPlaySkill3 || choice.bplayGameSkill);
}

// The extra moves are taken from the inventory in the very step they reach the counter, after
// the banner and the star's flight; one chosen but no longer owned gives and takes nothing.
TEST_F(PreLevelBoostersTest, ExtraMovesAreSpentInTheStepTheyArrive) {
    for (const int owned : {1, 0}) {
        SCOPED_TRACE(owned);
        Start(
            PlayLevel({"@ @ @ @", "@ @ @ @", "@ @ @ @", "@ @ @ @"}, Json::array({Json{{"A", 5}}})));
        Own(Put_SkillType::play1, owned);
        DataManager::Get().preLevel = {true, false, false};
        const int moves = LevelManager::Get().iNowMove;
        runtime_->Spawn<PreLevelBoosters>();
        int step = 0;
        for (; step < 600 && LevelManager::Get().iNowMove == moves; ++step) {
            EXPECT_EQ(Owned(Put_SkillType::play1), owned) << "at step " << step;
            runtime_->Step();
        }
        if (owned == 0) {
            EXPECT_EQ(LevelManager::Get().iNowMove, moves);
            EXPECT_EQ(Owned(Put_SkillType::play1), 0);
            continue;
        }
        // 2 s of the shared delay, 2 s of its own, then the banner and the star.
        EXPECT_NEAR(step / 60.0, 4.0 + 1.51 + 0.8, 0.1);
        EXPECT_EQ(LevelManager::Get().iNowMove, moves + 5);
        EXPECT_EQ(Owned(Put_SkillType::play1), 0);
        EXPECT_FALSE(DataManager::Get().preLevel.bSelectPlaySkill1);
    }
}

}  // namespace
}  // namespace bonbon::testing
