#include "profile/InitGame.h"

#include <memory>

#include "core/DataManager.h"
#include "engine/Runtime.h"
#include "engine/TextNumber.h"
#include "profile/ProfileAccess.h"
#include "profile/UserManager.h"
#include "profile/Util.h"

namespace bonbon::profile {
namespace {

// Hands the time service's answer to the run on the main loop, in a window as headless: it
// keeps the loop stepping while the request is out and goes once it is answered.
struct TimeAnswerWatch : engine::SceneObject {
    TimeAnswerWatch() {
        SetKeepAcrossScenes(true);
        SetKeepAwake(true);
    }
    void Update() override {
        if (InitGame::Action) InitGame::Action->Update();
        if (!InitGame::Action || InitGame::Action->Http().Pending() == 0) Destroy();
    }
};

std::unique_ptr<InitGame>& Instance() {
    static std::unique_ptr<InitGame> instance;
    return instance;
}

constexpr std::string_view kInLevelBoosters[] = {"skill_spoon", "skill_dropper", "skill_brush",
                                                 "skill_xipai", "skill_cream"};
constexpr std::string_view kPreLevelBoosters[] = {"skill_play1", "skill_play2", "skill_play3"};

}  // namespace

InitGame* InitGame::Action = nullptr;

InitGame::InitGame() : sTime(Util::GetNowTime_Day()) {
    steps.BuySkill = &UserManager::BuySkill;
    steps.initOpenSkill = &UserManager::initOpenSkill;
}

InitGame& InitGame::Create() {
    if (!Instance()) {
        Instance().reset(new InitGame());
        Action = Instance().get();
    }
    return *Instance();
}

void InitGame::Destroy() {
    Action = nullptr;
    Instance().reset();
}

void InitGame::OpenAndGrant(int firstFlag, int lastFlag, std::span<const std::string_view> keys) {
    for (int flag = firstFlag; flag <= lastFlag; ++flag)
        DataManager::Get().SaveDBKey(NumberKey("DB_SkillOpen_", flag), 1);
    if (!steps.BuySkill) return;
    for (std::string_view key : keys)
        steps.BuySkill(key, 1);
}

void InitGame::SeedNewProfile() {
    DataManager& dm = DataManager::Get();
    dm.SaveDBKey("DB_FirstLoginTime", Util::GetNowTime_Day());
    dm.SaveDBKey("DB_FirstLogin", 1);
    OpenAndGrant(0, 5, kInLevelBoosters);
}

void InitGame::GrantPreLevelBoosters() {
    DataManager::Get().SaveDBKey("DB_FirstLogin1", 1);
    OpenAndGrant(9, 11, kPreLevelBoosters);
}

void InitGame::SetBalanceValues() {
    ProfileRun& run = DataManager::Get().profile;
    run.ResTime = 1800;
    run.iCutLove = 1;
    run.iLoveMaxAll = 5;
}

void InitGame::Init() {
    if (bInitDone_) return;
    bInitDone_ = true;
    DataManager& dm = DataManager::Get();
    // Read before the seeding below sets it, so the boot still sees a new player as new.
    iDB_FirstLogin = dm.GetDBKey("DB_FirstLogin", 0);

    SetBalanceValues();

    if (RequestNetworkTime(http_, timeService)) {
        if (auto* runtime = engine::Runtime::CurrentOrNull()) runtime->Spawn<TimeAnswerWatch>();
    }

    // Each group of writes lands whole: a start cut short never leaves "DB_FirstLogin" set
    // without the boosters it stands for.
    dm.store->Transaction([&] {
        dm.SaveDBKey("DB_Level_10_Type", 2);
        dm.SaveDBKey("DB_Level_Type", 2);
        dm.SaveDBKey("FB_Leveltype", "normal");
        if (dm.GetDBKey("DB_FirstLoginGetNowTime", 0) == 0) {
            SaveTimestamp("DB_FirstLoginGetNowTime", Util::GetNowTime());
        }
    });
    if (iDB_FirstLogin == 0) dm.store->Transaction([&] { SeedNewProfile(); });
    dm.profile.bFirstDay = dm.GetDBKey("DB_FirstLoginTime", "") == Util::GetNowTime_Day();
    if (dm.GetDBKey("DB_FirstLogin1", 0) == 0) {
        dm.store->Transaction([&] { GrantPreLevelBoosters(); });
    }
    dm.profile.IsSignTan = true;
    if (steps.initOpenSkill) steps.initOpenSkill();

    // The difference of two yyyyMMdd numbers, not a count of days. A stored day that is not a
    // number reads as this run's day, so the difference is 0.
    const int today = engine::ParseIntOr(sTime, 0, "profile day");
    const int lastPlayed =
        engine::ParseIntOr(dm.GetDBKey("DB_PlayGame", sTime), today, "profile DB_PlayGame");
    dm.profile.lastLoginTime = today - lastPlayed;

    if (steps.CheckChallengeOpen) steps.CheckChallengeOpen();
}

void InitGame::OnApplicationPause() {
    DataManager::Get().SaveDBKey("DB_PlayGame", sTime);
}

}  // namespace bonbon::profile
