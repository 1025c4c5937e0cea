// LoseChoices: what the lose panel's buttons decide, apart from how it is drawn. Retry starts
// levels 1 and 2 again at once and sends later ones to the map, which opens their pre-level panel
// (the replay request); Close does the latter for every level; the direct restart reloads the
// level straight into the game scene, free the first time in the player's life (and in builds
// with the free-restart flag), otherwise after a completed video. Every button shares one latch:
// the first accepted press is the only one.
//
// Used by the lose panel; the host changes the scene the answer names.
#pragma once

#include <optional>

namespace bonbon {

#ifdef BONBON_FREE_RESTART
inline constexpr bool kFreeRestartBuild = true;
#else
inline constexpr bool kFreeRestartBuild = false;
#endif

class LoseChoices {
  public:
    // `level` below 1 is read as 1.
    explicit LoseChoices(int level, bool freeRestart = kFreeRestartBuild);

    struct Leave {
        bool toMap = false;  // the map (with the replay request), else the game scene
        int level = 1;       // the level played or asked for again
    };
    // Retry ("Retryt_Button", "Retryt_Button2").
    std::optional<Leave> Retry();
    // Close ("S_CloseButton"): to the map with the replay request.
    std::optional<Leave> Close();

    // The direct restart button: Free (restart at once), Video (a video was started; the restart
    // waits for its completion) or Nothing (no video ready, or the panel was answered).
    enum class Restart { Free, Video, Nothing };
    Restart PressRestart(bool videoReady);
    // The restart once paid (free, or the completion of the video this panel started).
    std::optional<Leave> OnRestartPaid();
    // The lives row: the heart that breaks (index 4 - lives, lives clamped to 0..5), none with
    // five lives.
    static std::optional<int> BreakingHeart(int lives);

  private:
    bool Accept();

    int level_;
    bool freeRestart_;
    bool videoPlaying_ = false;
    bool answered_ = false;
};

}  // namespace bonbon
