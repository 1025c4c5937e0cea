// The board's calls out that the run's wiring answers: the end of a move's cascade reaches the
// sound player through the board's hooks; the board's and the economy's counted events reach the
// daily challenges' one counter; a boss level asks for the boss tune once its attempt has set up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../play/PlayFixture.h"
#include "app/GameWiring.h"
#include "board/BoardHooks.h"
#include "core/DataManager.h"
#include "core/DataTable.h"
#include "engine/Runtime.h"
#include "profile/UserManager.h"
#include "shell/MusicController.h"
#include "shell/SoundController.h"

namespace bonbon {
namespace {

TEST(GameWiring, SettledMoveEndsItsCascadeSound) {
    DataManager::Reset(BONBON_DATA_DIR, 3);
    engine::Runtime runtime;
    auto& sound = runtime.Spawn<SoundController>();
    std::vector<std::string> praised;
    SoundController::ShowEffectText = [&](const std::string& word) { praised.push_back(word); };
    WireGame();
    SoundController::iSonudLv = 1;
    for (int pass = 0; pass < 3; ++pass)
        sound.playRemove(true);
    BoardHooks::Current().ResetComboSound();
    EXPECT_EQ(SoundController::iSonudLv, 1) << "the next move's cascade starts at the bottom";
    EXPECT_EQ(sound.bdoubleHit, 0);
    runtime.RunSeconds(0.5);
    EXPECT_EQ(praised, std::vector<std::string>{"great"}) << "the step the move reached";
    SoundController::ShowEffectText = nullptr;
    BoardHooks::Install(nullptr);
}

TEST(GameWiring, CountedEventsReachTheHeldChallenges) {
    DataManager::Reset(BONBON_DATA_DIR, 3);
    auto& dm = DataManager::Get();
    dm.tables.dDataChallenge = ParseTable(
        "challenges\nkey,titlekey,number,\n5,usegb,3,\n16,skill,10,\n", "Data/Challenge");
    dm.SaveDBKey("DB_ChallengeID1", 5);
    dm.SaveDBKey("DB_ChallengeID2", 16);
    WireGame();
    BoardHooks::Current().SetChallenge("skill", 2);  // a special candy set off, twice
    profile::UserManager::addGold(30);
    profile::UserManager::delGold(10);                                              // gold spent
    EXPECT_TRUE(profile::UserManager::buySkill(0, 1, Put_SkillType::skill_spoon));  // a free grant
    EXPECT_EQ(dm.GetDBKey("16Challengeskill", 0), 2);
    EXPECT_EQ(dm.GetDBKey("5Challengeusegb", 0), 1);
    BoardHooks::Install(nullptr);
}

TEST(GameWiring, BossLevelKeepsItsKindForTheBossTune) {
    struct Attempt : testing::PlayTest {
        using PlayTest::Start;
        void TestBody() override {}
    };
    for (int kind : {1, 2, 3}) {
        testing::Json level = testing::PlayLevel({"@ @ @", "@ @ @", "@ @ @"},
                                                 testing::Json::array({{{"A", 2}}}), kind);
        if (kind == 3) {
            level["Objective"]["wolfHp"] = 10;
            level["Objective"]["wolfbout"] = 0;
            level["Objective"]["wolfskill"] = testing::Json::object();
            level["Objective"]["wolftarget"] = {{"A", 2}};
        }
        Attempt attempt;
        attempt.Start(level);
        WireGame();
        EXPECT_EQ(MusicController::IsBossLevel(), kind == 3) << kind;
        BoardHooks::Install(nullptr);
    }
}

}  // namespace
}  // namespace bonbon
