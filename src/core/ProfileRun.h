// The profile's run-wide values held in memory for one run (never stored): the clock every day
// string and timestamp comes from, the balance values the start-up routine sets, and the flags
// it leaves for the map, the lives and the audio. DataManager holds one as `profile`; the
// profile's start-up (InitGame) and sound setting fill it, the shell's audio and other
// subsystems read it. Plain data in core, so every subsystem reaches it without reaching into
// the profile's code. Nothing here touches the store.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Clock.h"

namespace bonbon {

struct ProfileRun {
    // The clock of the day strings and timestamps; tests put a TestClock here.
    std::shared_ptr<engine::Clock> clock = std::make_shared<engine::SystemClock>();

    // Balance values: these are the values before start-up; InitGame sets the real ones.
    int ResTime = 300;     // LevelManager's: seconds to regenerate one life (1800 after start)
    int iCutLove = 5;      // UserManager's: lives needed to start a level (1 after start)
    int iLoveMaxAll = 30;  // maximum lives (5 after start)

    bool bFirstDay = false;  // UserManager's: the profile was created on today's date
    bool IsSignTan = false;  // the sign-in panel may still open by itself in this run
    int lastLoginTime = 0;   // yyyyMMdd number of this run minus that of the last pause

    // Lives (UserManager): seconds to the next life as the last regeneration step found them,
    // and the lives the attempt under way took as its stake (a win gives them back).
    int iRtime = 0;
    int iAttemptLives = 0;

    // Progress (UserManager): the highest level passed, kept equal to "DB_iNowPassLevelID";
    // a first win (the map plays the unlock walk and clears it); the highest passed level moved
    // on to a level other than the last; "pass3" already counted in this attempt; and the
    // booster the unlock panels present.
    int iNowPassLevelID = 0;
    bool OpenNewLevel = false;
    bool bOpenNewLevel = false;
    bool bPass3Counted = false;
    int FreeDropsID = 0;
    int FreeDropsCount = 0;

    // The daily challenges' counter (rewards); unset until they are wired, the economy's
    // advances then go nowhere.
    std::function<void(std::string_view title, int amount)> SetChallenge;
    // The challenges' start-up step (the day's new challenge); unset: skipped.
    std::function<void()> CheckChallengeOpen;

    // Sound switches (true = on), loaded from the profile once per run.
    bool bloadSoundSetting = true;  // true until the first load
    bool MusicSwitch = true;
    bool SoundSwitch = true;
};

}  // namespace bonbon
