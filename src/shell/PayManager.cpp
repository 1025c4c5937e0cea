/*
 * Turns a finished video into its reward by looking up the handler registered for the placement.
 * VideoCallBack first bumps the day's counter, then settles LosePanel and buyGold whatever the
 * scene, and matches the remaining placements against the current scene type. A placement that
 * does not belong to that scene gets no handler call, though the day's counter has already moved.
 */
#include "shell/PayManager.h"

#include "core/DataManager.h"
#include "engine/Log.h"
#include "profile/Util.h"
#include "shell/ShellState.h"

namespace bonbon {
namespace {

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
        // An absent or empty handler logs and returns normally, so VideoCallBack still goes on to
        // its own counters and saved flags.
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
        Run(placement);
        return;
    }
    // In the level scene loseBuyStep, BoxFree and winPlay pay nothing; in other scenes lottery,
    // google and AdFree pay nothing.
    if (Shell().flags.ChangeSceneType == EnumSceneType::LevelScene) {
        if (placement == "lottery") {
            Run(placement);
        } else if (placement == "google") {
            Run(placement);
            AddOne("GGVideoCallBack" + profile::Util::getInterNetTime());
        } else if (placement == "AdFree") {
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

}  // namespace bonbon
