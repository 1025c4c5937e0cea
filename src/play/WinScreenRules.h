// WinScreenRules: what the win screen decides, apart from how it is drawn: the first-time gold of
// each star of the level, the once-per-level rewarded-video bonus of 5 gold, and where Next and
// Exit lead. Next and Exit share one latch: the first accepted press is the only one (a double
// tap once skipped a level and counted a win twice). The star gold paid is kept here, never read
// back from a label.
//
// Used by the game screen's win layer; the host draws, plays the video and changes the scene.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bonbon {

class WinScreenRules {
  public:
    static constexpr int kVideoGold = 5;

    // `level` (below 1 read as 1) and the stars earned (clamped to 0..3).
    WinScreenRules(int level, int stars);

    // Pays 1 gold for every star earned on this level for the first time; 0 when the earned
    // count was already paid. Once per screen.
    int PayStarGold();
    int StarGold() const { return starGold_; }
    // What the gold label shows: "+" and the amount, "+ " and the amount after the video bonus;
    // empty before anything was paid.
    std::string GoldText() const;

    // The video button: shown when (gold was paid or the bonus is still to take) and a reward
    // dispatcher exists; usable only while this level's bonus is untaken.
    bool VideoButtonShown(bool dispatcher) const;
    bool VideoButtonUsable(bool dispatcher) const;
    // The button pressed: true when the video was started.
    bool StartVideo(bool videoReady);
    // The completion event of a video: pays the bonus only for the video this screen started and
    // only while the level's once-only key is unset (set before paying, with the gold).
    bool OnVideoCompleted();
    // The video ended without completing (closed, failed): the button may be used again.
    void OnVideoAbandoned() { videoPlaying_ = false; }
    bool VideoPaid() const { return videoPaid_; }

    enum class Destination { None, Map, NextLevel };
    // Next: levels 1 and 2 go straight on to the next level; later ones to the map. Records the
    // day's count and the interstitial pacing at Unix time `now`. None after the first press.
    Destination Next(int64_t now);
    // Exit: to the map, the new-level flag cleared. None after the first press.
    Destination Exit(int64_t now);
    // The level Next starts (NextLevel only).
    int NextLevelNumber() const { return level_ + 1; }
    bool Left() const { return left_; }

  private:
    bool Leave();

    int level_;
    int stars_;
    int starGold_ = 0;
    bool starGoldPaid_ = false;
    bool videoPlaying_ = false;  // the video this screen started (indexads)
    bool videoPaid_ = false;
    bool left_ = false;
};

}  // namespace bonbon
