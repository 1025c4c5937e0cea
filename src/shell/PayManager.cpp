#include "shell/PayManager.h"

#include "core/DataManager.h"
#include "core/DataTable.h"
#include "engine/Log.h"
#include "engine/TextNumber.h"
#include "profile/UserManager.h"
#include "profile/Util.h"
#include "shell/ShellState.h"

namespace bonbon {
namespace {

constexpr std::string_view kGiftNumberKey = "db_AwardCatalogueNumber";

void AddOne(const std::string& key) {
    DataManager& dm = DataManager::Get();
    dm.SaveDBKey(key, dm.GetDBKey(key, 0) + 1);
}

}  // namespace

void PayManager::SetHandler(std::string_view placement, Handler handler) {
    handlers_[std::string(placement)] = std::move(handler);
}

void PayManager::ClearHandler(std::string_view placement) {
    auto it = handlers_.find(placement);
    if (it != handlers_.end()) handlers_.erase(it);
}

void PayManager::Run(std::string_view placement) {
    auto it = handlers_.find(placement);
    if (it == handlers_.end() || !it->second) {
        engine::LogOnce("VideoCallBack no handler " + std::string(placement),
                        "VideoCallBack: nothing pays '" + std::string(placement) + "' here");
        return;
    }
    it->second();
}

void PayManager::VideoCallBack(const std::string& placement) {
    DataManager& dm = DataManager::Get();
    AddOne("FB_adsnum" + profile::Util::GetNowTime_Day());

    if (placement == "LosePanel") {
        Run(placement);
        dm.SaveDBKey("DB_ReteryTime", 1);
        dm.SaveDBKey("FB_Leveltype", "retry");
        return;
    }
    engine::LogDebug("VideoCallBack " + placement);
    if (placement == "buyGold") {
        if (GiveNextAwardGift()) Run(placement);
        return;
    }
    if (Shell().flags.ChangeSceneType == EnumSceneType::LevelScene) {
        if (placement == "lottery") {
            Run(placement);
        } else if (placement == "google") {
            Run(placement);
            AddOne("GGVideoCallBack" + profile::Util::getInterNetTime());
        } else if (placement == "AdFree") {
            // The button may have been pressed while the lock was over and the lock restarted
            // meanwhile (the shop's video, a clock change): a video ending under a running lock
            // pays nothing.
            if (profile::UserManager::GetAdNeedTime() > 0) {
                engine::Log("VideoCallBack: the free gift is still locked; nothing paid");
                return;
            }
            if (!GiveNextAwardGift()) return;
            profile::UserManager::SetAdCoolingTime();
            Run(placement);
        }
        return;
    }
    if (placement == "loseBuyStep") {
        Run(placement);
        AddOne("GGVideoErrorCallBack" + profile::Util::getInterNetTime());
    } else if (placement == "BoxFree" || placement == "winPlay") {
        Run(placement);
    }
}

bool PayManager::GiveNextAwardGift() {
    DataManager& dm = DataManager::Get();
    const int n = dm.GetDBKey(kGiftNumberKey, 0);
    const int m = n == 9 ? 1 : n + 1;
    const DataTable* table = &dm.tables.dDataAwardCatalogue;
    const std::string key = std::to_string(m);
    if (!table->Has(key)) {
        engine::Log("DATA ERROR Data/AwardCatalogue: no row " + key + "; no gift given");
        return false;
    }
    auto id = engine::TryParseInt(table->Text(key, "icon"));
    auto amount = engine::TryParseInt(table->Text(key, "inumber1"));
    if (!id || !amount) {
        engine::Log("DATA ERROR " + table->FileName() + ": row " + key +
                    " \"icon\" or \"inumber1\" is not a number; no gift given");
        return false;
    }
    dm.SaveDBKey(kGiftNumberKey, m);
    if (SendReward) SendReward(*id, *amount);
    return true;
}

}  // namespace bonbon
