/*
 * Decides which panels the map opens unasked and hands them to the panel manager.
 * AutoPanelSequence reads the profile and the run's flags and clears the replay and sign-in flags
 * as it uses them, so a second call can give a different list; OpenAutoPanels takes the list from
 * its end.
 */
#include "map/AutoPanelSequence.h"

#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "map/LevelSceneUI.h"
#include "map/MapLayout.h"
#include "profile/UserManager.h"
#include "shell/UI.h"

namespace bonbon::map {
namespace {

constexpr bool kIsIOS = false;

}  // namespace

std::vector<UIPanelType> AutoPanelSequence(bool isUnlockLevel) {
    auto& dm = DataManager::Get();
    auto& run = dm.map;
    const int passed = ClampPassed(dm.GetDBKey("DB_iNowPassLevelID", 0));
    std::vector<UIPanelType> kinds;
    if (!isUnlockLevel && run.bReplay) {
        run.bReplay = false;
        dm.board.iSelectNowLv = run.iReplay;
        LevelManager::Get().iLevelIndex = run.iReplay;
        return {UIPanelType::Play};
    }
    if (isUnlockLevel) {
        kinds.push_back(UIPanelType::Play);
        if (profile::UserManager::OpenSkillForMap()) kinds.push_back(UIPanelType::FreeDrops);
        // Zero needs its own test because 0 % 40 is 0. Level 20 counts only while run.rate is
        // unset; 40, 80 and 120 count regardless.
        if (!kIsIOS && ((passed == 20 && !run.rate) || (passed > 0 && passed % 40 == 0)))
            kinds.push_back(UIPanelType::RateUs);
    }
    auto& profileRun = dm.profile;
    if (profileRun.IsSignTan && passed >= 10 && LevelSceneUI::IsSignOpenToday()) {
        kinds.push_back(UIPanelType::Sign);
        profileRun.IsSignTan = false;
    }
    return kinds;
}

void OpenAutoPanels(std::vector<UIPanelType> kinds) {
    if (kinds.empty()) return;
    const UIPanelType first = kinds.back();
    kinds.pop_back();
    UI::Instance().OpenPanel(first, kinds);
}

}  // namespace bonbon::map
