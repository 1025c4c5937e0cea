// The run-wide flags of the application shell, held by DataManager as `shell`: the scene the
// transition scene loads next, the click latch, the window flag and the loading picture index.
// Plain data: SceneManager, UI, UIManager, the buttons and the boot loader read and write them;
// the map and the game screen read some (for example `ChangeSceneType` to know where they are).
#pragma once

#include "shell/ShellTypes.h"

namespace bonbon {

struct ShellFlags {
    EnumSceneType ChangeSceneType = EnumSceneType::None;  // next scene, then the current one
    bool bClick = true;              // click latch: false while a press animation runs
    float btnAnimationTime = 0.2f;   // seconds a button handler waits before it acts
    bool bGameingOpenUI = false;     // a window of the window manager is open
    bool OpenUILive_Money = false;   // cleared whenever a window is released
    bool bLevelMoveing = false;      // the map is scrolling; windows may not open
    int LoadingSceneImageIndex = 0;  // loading picture last shown (0..4)
    bool isOpenSign = false;         // the sign-in panel was shown in this run
    int NoticePattern = 0;           // what the notice panel tells: 1 save, 2 load, 3 the
                                     // profile cannot save, 4 it was set aside as damaged
    int ProfileNotice = 0;           // 3 or 4 (as NoticePattern) until the boot has told it
    int launchType = 0;              // 1 new player sent to play, 2 to the map, 3 quit asked
    bool bQuitRequested = false;     // the player asked to end the application
};

}  // namespace bonbon
