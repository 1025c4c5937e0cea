// Shared set-up of the reward panels' tests: the map screen over the map tests' data, with the
// shipped wheel and challenge tables, the lottery and challenge panels registered, the gold
// shop as a recording panel, and the run's challenge counter wired as the game wires it.
#pragma once

#include <string>

#include "../map/MapFixture.h"
#include "core/GameTables.h"
#include "engine/Resources.h"
#include "profile/UserManager.h"
#include "profile/Util.h"
#include "rewards/ChallengeCounters.h"
#include "rewards/RewardLayouts.h"

namespace bonbon::testing {

inline constexpr const char* kRewardPanelTable = R"({"infoList": [
  {"panelTypeString": "Lottery", "path": "UIPanel/LotteryPanel"},
  {"panelTypeString": "Challenge", "path": "UIPanel/ChallengePanel"},
  {"panelTypeString": "BuyGold", "path": "Test/Recording"},
  {"panelTypeString": "Sign", "path": "Test/Recording"},
  {"panelTypeString": "Play", "path": "Test/Recording"},
  {"panelTypeString": "FreeDrops", "path": "Test/Recording"},
  {"panelTypeString": "RateUs", "path": "Test/Recording"}
]})";

class RewardPanelsTest : public MapTest {
  protected:
    // The map of a player at level 30 (no automatic panels), settled.
    void StartRewards() {
        StartMap(30, false, kRewardPanelTable);
        auto& dm = DataManager::Get();
        dm.SaveDBKey("DB_GGQianDaoBooL" + profile::Util::GetNowTime_Day(), 1);
        dm.tables.dDataZhuanpan =
            LoadData(engine::Resources(BONBON_DATA_DIR), "", "zhuanpan", false, "");
        rewards::RegisterRewardLayouts();
        dm.profile.SetChallenge = [](std::string_view title, int amount) {
            rewards::SetChallenge(title, amount);
        };
        OpenMap();
        Seconds(2.0);
    }
    template <class Panel>
    Panel* OpenPanel(UIPanelType kind) {
        ui().OpenPanel(kind);
        Seconds(0.6);
        return dynamic_cast<Panel*>(Top());
    }
    int Key(const std::string& key) { return DataManager::Get().GetDBKey(key, 0); }
    std::string Today() { return profile::Util::GetNowTime_Day(); }
};

}  // namespace bonbon::testing
