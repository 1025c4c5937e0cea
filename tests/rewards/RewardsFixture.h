// Shared set-up of the rewards' rule tests: a fresh DataManager on an in-memory profile, a test
// clock, the run's challenge counter wired as the game wires it, and small tables of our own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DataManager.h"
#include "core/DataTable.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "profile/InitGame.h"
#include "rewards/ChallengeCounters.h"

namespace bonbon::testing {

// Eight prizes: gold 20, spoon 1, gold 50, shuffle 1, a life, brush 1, half an hour of
// infinite lives, gold 200; weights by draw counter.
inline constexpr const char* kWheelTable =
    "wheel\nkey,icon,inumber,imax0,imax1,imax2,imax3,imax4,\n"
    "1,6,20,30,25,20,20,20,\n2,1,1,15,15,15,15,15,\n3,6,50,10,15,15,15,15,\n"
    "4,2,1,15,15,15,15,15,\n5,7,1,15,12,12,10,10,\n6,3,1,8,10,10,10,10,\n"
    "7,8,1,5,5,8,10,10,\n8,6,200,2,3,5,5,5,\n";

class RewardsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DataManager::Reset(".", 7);
        profile::InitGame::Destroy();
        profile::InitGame::SetBalanceValues();
        engine::ResetLogOnce();
        clock = std::make_shared<engine::TestClock>(engine::CivilTime{2026, 12, 25, 10, 0, 0});
        dm().profile.clock = clock;
        dm().profile.SetChallenge = [](std::string_view title, int amount) {
            rewards::SetChallenge(title, amount);
        };
        dm().tables.dDataZhuanpan = ParseTable(kWheelTable, "Data/zhuanpan");
    }
    void TearDown() override { profile::InitGame::Destroy(); }

    DataManager& dm() { return DataManager::Get(); }
    int Key(const std::string& key) { return dm().GetDBKey(key, 0); }
    void Challenges(const std::string& rows) {
        dm().tables.dDataChallenge = ParseTable(
            "challenges\nkey,titlekey,number,reward1,reward2,\n" + rows, "Data/Challenge");
    }
    void Hold(int id1, int id2 = 0, int id3 = 0) {
        dm().SaveDBKey("DB_ChallengeID1", id1);
        dm().SaveDBKey("DB_ChallengeID2", id2);
        dm().SaveDBKey("DB_ChallengeID3", id3);
    }

    std::shared_ptr<engine::TestClock> clock;
};

}  // namespace bonbon::testing
