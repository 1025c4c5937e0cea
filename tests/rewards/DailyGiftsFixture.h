// Shared set-up of the sign-in's and the video gifts' tests: the map's fixture (its screen shows
// the red dots and runs the automatic sequence) with the real sign-in, catalogue and shop panels,
// small reward tables of our own, the desktop video service and a clock set on 2026-12-25 at
// 10:00.
#pragma once

#include <memory>
#include <string>

#include "../map/MapFixture.h"
#include "core/DataTable.h"
#include "profile/Util.h"
#include "rewards/AwardCataloguePanel.h"
#include "rewards/RewardLayouts.h"
#include "rewards/SignPanel.h"
#include "shell/BuyGoldPanel.h"
#include "shell/HouseAdService.h"
#include "shell/ServicesState.h"
#include "shell/ShellLayouts.h"

namespace bonbon::testing {

inline constexpr const char* kDailyGiftsPanelTable = R"({"infoList": [
  {"panelTypeString": "Play", "path": "Test/Recording"},
  {"panelTypeString": "Sign", "path": "UIPanel/SignPanel"},
  {"panelTypeString": "AwardCatalogue", "path": "UIPanel/AwardCataloguePanel"},
  {"panelTypeString": "BuyGold", "path": "UIPanel/BuyGoldPanel"}
]})";

// Day n gives 10 x n gold; day 7 gold, two spoons and a life.
inline constexpr const char* kSignTable =
    "sign-in,\nkey,icon,inumber1,\n1,6,10,\n2,6,20,\n3,6,30,\n4,6,40,\n5,6,50,\n6,6,60,\n"
    "7,6|1|7,70|2|1,\n";

// Gift k gives 10 x k gold and locks for 100 x k seconds; gift 9 locks for 90 minutes.
inline std::string GiftTable() {
    std::string rows = "gifts,\nkey,icon,inumber1,spaceTime,\n";
    for (int k = 1; k <= 9; ++k)
        rows += std::to_string(k) + ",6," + std::to_string(10 * k) + "," +
                std::to_string(k == 9 ? 5400 : 100 * k) + ",\n";
    return rows;
}

class DailyGiftsTest : public MapTest {
  protected:
    void StartDailyGifts(int passed = 30) {
        StartMap(passed, false, kDailyGiftsPanelTable);
        auto& tables = DataManager::Get().tables;
        tables.dDataSign = ParseTable(kSignTable, "Data/Sign");
        tables.dDataAwardCatalogue = ParseTable(GiftTable(), "Data/AwardCatalogue");
        ResetServices();
        auto house = std::make_unique<HouseAdService>();
        ads = house.get();
        Services().ads = std::move(house);
        Services().AttachVideos();
        LayoutRegistry<BasePanel>::Register<BuyGoldPanel>(kBuyGoldPanelPath);
        rewards::RegisterRewardLayouts();
        // As the transition into the map leaves it: the map's videos pay there only.
        Shell().flags.ChangeSceneType = EnumSceneType::LevelScene;
    }
    // The map open and settled, with no panel open or waiting.
    void OpenQuietMap() {
        OpenMap();
        Seconds(1.0);
        ui().ClearUI();
    }
    // Opens the panel of `kind` and lets it slide in; returns it as `P`.
    template <class P>
    P& OpenRewardPanel(UIPanelType kind) {
        ui().OpenPanel(kind);
        Seconds(1.0);
        EXPECT_NE(P::panel, nullptr);
        return *P::panel;
    }
    int Gold() { return DataManager::Get().GetDBKey("db_gold", 0); }
    std::string Today() { return profile::Util::GetNowTime_Day(); }
    void NextDay(int days = 1) { clock->AdvanceMillis(int64_t{days} * 86400 * 1000); }
    void WatchToEnd() {
        while (ads->ActiveVideo() != nullptr && !ads->ActiveVideo()->Finished())
            ads->Step();
        ads->CloseVideo();
    }

    HouseAdService* ads = nullptr;
};

}  // namespace bonbon::testing
