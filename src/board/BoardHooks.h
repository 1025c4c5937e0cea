// The calls the board's pieces make out to other subsystems: the removal log and objective
// counting (level play), the score bubbles (scoring), sounds (audio), the hint timer (level
// controller) and the challenge counters (rewards). Until those subsystems are wired in, the
// default hooks do nothing; the game screen installs real ones, tests install recorders.
#pragma once

#include <string>
#include <string_view>

namespace bonbon {

class BoardHooks {
  public:
    virtual ~BoardHooks() = default;

    // A removed or collected piece for the removal log (objectives, challenges).
    virtual void removeObj(const std::string& key, int row, int col) {
        (void)key, (void)row, (void)col;
    }
    // One objective item collected by a colour collector ("AF" .. "FF").
    virtual void RemoveTarget(const std::string& key) { (void)key; }
    // Something happened on the board: the hint timer starts again.
    virtual void ResetNowbCheckTipTime() {}
    virtual void PlaySound(std::string_view name, int priority) { (void)name, (void)priority; }
    virtual void CreateScoreBubble(int row, int col, int score, int colour) {
        (void)row, (void)col, (void)score, (void)colour;
    }
    // A jelly piece was removed during this move (the matcher's jelly flag).
    virtual void JellyRemoved() {}
    // A matched piece's removal hits its matchable neighbours' ground (the matcher's check).
    virtual void CheckCandyGroundRemove(int row, int col) { (void)row, (void)col; }
    // A daily-challenge counter grows ("skill", ...).
    virtual void SetChallenge(std::string_view counter, int amount) { (void)counter, (void)amount; }

    // The hooks in use (never null); Install(nullptr) restores the silent default.
    static BoardHooks& Current();
    static void Install(BoardHooks* hooks);
};

}  // namespace bonbon
