#include "map/AutoPanelSequence.h"

#include <array>

#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "map/MapLayout.h"
#include "profile/ProfileAccess.h"
#include "profile/Util.h"
#include "shell/UI.h"

namespace bonbon::map {
namespace {

// A booster that unlocks when a level is first passed: its lock flag and the reward item id
// the booster present shows (level 3's spoon is given by the win screen, not here).
struct BoosterPresent {
    int level;
    int lockFlag;
    int rewardId;
};
constexpr std::array<BoosterPresent, 7> kPresents{
    {{5, 4, 2}, {7, 9, 9}, {8, 3, 3}, {11, 2, 4}, {13, 10, 10}, {14, 5, 5}, {17, 11, 11}}};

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
        for (const BoosterPresent& present : kPresents) {
            if (present.level != passed) continue;
            const std::string flag = profile::NumberKey("DB_SkillOpen_", present.lockFlag);
            if (dm.GetDBKey(flag, 0) != 1) continue;
            dm.SaveDBKey(flag, 0);
            run.FreeDropsCount = 1;
            run.FreeDropsID = present.rewardId;
            kinds.push_back(UIPanelType::FreeDrops);
        }
        if (!kIsIOS && ((passed == 20 && !run.rate) || (passed > 0 && passed % 40 == 0)))
            kinds.push_back(UIPanelType::RateUs);
    }
    auto& profileRun = dm.profile;
    if (profileRun.IsSignTan && passed >= 10 &&
        dm.GetDBKey("DB_Sgin_" + profile::Util::GetNowTime_Day(), 0) == 0) {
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
