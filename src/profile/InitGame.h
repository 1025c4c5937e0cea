// InitGame: the start-up routine of the profile, one instance per run. It fixes the run's day
// string, sets the balance values, fires the network time request, seeds a new profile and
// grants the first boosters, and records the day of the last pause. The shell's boot sequence
// calls, after opening the profile:
//     InitGame& init = InitGame::Create();   // records sTime
//     init.steps = {...};                    // the steps other subsystems provide
//     init.Init();
// and OnApplicationPause() when the window loses focus, is minimised or closes. The answer of the
// time request is polled on the running Runtime's main loop by an object Init spawns.
// Granting boosters and the booster unlock refresh are the economy's (UserManager, the steps'
// defaults); the daily challenge check belongs to the challenges, which plug it in through
// `steps`.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/HttpGet.h"
#include "profile/NetworkTime.h"

namespace bonbon::profile {

class InitGame {
  public:
    // The steps of start-up that other code owns; an empty one is skipped.
    struct Steps {
        std::function<void(std::string_view key, int n)> BuySkill;  // add n boosters of a kind
        std::function<void()> initOpenSkill;       // booster unlock refresh by progress
        std::function<void()> CheckChallengeOpen;  // daily challenge check
    };

    static InitGame* Action;  // the run's instance, null before Create

    // Makes the run's instance if there is none (it records sTime) and returns it.
    static InitGame& Create();
    // Ends the run's instance (shutdown, tests).
    static void Destroy();

    // Step 1 of start-up: the balance values of lives (also for runs without a start-up).
    static void SetBalanceValues();
    // The start-up routine; runs once per instance, later calls do nothing.
    void Init();
    // Polls the network time request (the object Init spawns calls it once per step).
    void Update() { http_.Poll(); }
    // Records the run's day as the day of the last pause.
    void OnApplicationPause();

    std::string sTime;     // the run's day string, fixed when the instance is made
    std::string sNetTime;  // the network day string: nothing fills it
    // "DB_FirstLogin" as read at the start of Init (0 = the profile was new); the boot sends a
    // new player straight to the game scene and then sets it to 1.
    int iDB_FirstLogin = 0;
    Steps steps;
    NetworkTimeSetting timeService;  // empty address by default: no request

    // The requests of this instance (tools and tests wait on it).
    engine::HttpGet& Http() { return http_; }

  private:
    InitGame();
    void SeedNewProfile();
    void GrantPreLevelBoosters();
    // Sets the lock flags firstFlag..lastFlag to 1 and grants one of each booster.
    void OpenAndGrant(int firstFlag, int lastFlag, std::span<const std::string_view> keys);

    bool bInitDone_ = false;
    engine::HttpGet http_;
};

}  // namespace bonbon::profile
