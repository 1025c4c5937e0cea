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

    // A removed or collected thing, counted once by the removal log, for the objectives: its
    // key at (row, col) (a piece, a blocker layer, a cover or a multi-cell piece).
    virtual void removeObj(const std::string& key, int row, int col) {
        (void)key, (void)row, (void)col;
    }
    // The jelly layer grew: `count` jelly pieces ("GD", "GD2") are on the board now, which is
    // what the jelly objective still asks for.
    virtual void refreshTarget(int count) { (void)count; }
    // A move has settled (the first of the after-move actions): its cascade is over, so audio
    // praises the cascade step reached and starts the cascade sound again from its first level.
    virtual void ResetComboSound() {}
    // One objective item collected by the colour collector at (row, col) ("AF" .. "FF").
    virtual void RemoveTarget(const std::string& key, int row, int col) {
        (void)key, (void)row, (void)col;
    }
    // Something happened on the board: the hint timer starts again.
    virtual void ResetNowbCheckTipTime() {}
    virtual void PlaySound(std::string_view name, int priority) { (void)name, (void)priority; }
    virtual void CreateScoreBubble(int row, int col, int score, int colour) {
        (void)row, (void)col, (void)score, (void)colour;
    }
    // The pop-up amount of a plain line of `base` points removed by the pass under way (the
    // scoring prices it by the move's cascade step).
    virtual int LineScore(int base) { return base; }
    // A daily-challenge counter grows ("skill", ...). By default it goes to the run's one
    // challenge counter (DataManager's profile.SetChallenge), which the economy also uses.
    virtual void SetChallenge(std::string_view counter, int amount);

    // --- scoring and objectives as matches and effects see them --------------------------------
    // One board pass has ended; `removed` when it removed or converted something (the cascade
    // sound steps up). It must change nothing on the board: the pass goes on over its read.
    virtual void playRemove(bool removed) { (void)removed; }
    // The objectives still want pieces of this colour number (the hint prefers moving them).
    virtual bool isTargetCandy(int candyType) { return (void)candyType, false; }
    // What is still to collect of an objective item (the cake "DG"), 0 without such a box.
    virtual int RemainingTarget(const std::string& key) { return (void)key, 0; }
    // Score of effects: added to the level, and the combo counting of each kind of kill.
    virtual void AddScore(int total) { (void)total; }
    virtual void SkillKillOneCandy() {}
    virtual void KillCandyCombo(int value) { (void)value; }
    virtual void KillOneCandy() {}

    // --- level play as the swap input and gravity see it --------------------------------------
    // Without level play installed the board plays on its own: started, set up, never won.
    // Whether a level controller runs the attempt (without one the beat stops).
    virtual bool HasLevelController() { return true; }
    virtual bool isLevelStart() { return true; }
    virtual bool isStartGame() { return true; }
    virtual bool isWinFlag() { return false; }
    // A shuffle is in progress.
    virtual bool isRestChange() { return false; }
    // The board has no move left: level play shuffles it (bauto) or, with no moves left in the
    // budget, starts its out-of-moves check.
    virtual void StartCheckStalemate(bool bauto) { (void)bauto; }
    // The boss effect is playing: every piece counts as busy.
    virtual bool isWolfSkill() { return false; }
    // A player's move has settled: its after-move actions (fleas, jelly, belts) are done.
    virtual void MoveSettled() {}
    // Level play's own board-at-rest test (objective icons still flying count as not at rest).
    virtual bool isCanUseSkill(bool isCheckShake) { return (void)isCheckShake, true; }
    // Something else holds the input: a panel, a booster being aimed, a screen opening.
    virtual bool InputHeld() { return false; }
    // An accepted swap: the moves view shows `movesLeft` after `viewDelay` seconds, the
    // attempt's move count grows and the cascade counters start again.
    virtual void SwapAccepted(int movesLeft, double viewDelay) { (void)movesLeft, (void)viewDelay; }
    // The tutorial: open, its step kind (1 = a guided swap), its cell mark at (row, col) ("" for
    // none or outside), and the step advancing.
    virtual bool isOpenGuide() { return false; }
    virtual int isguideCandyContr() { return 0; }
    virtual std::string GuideObj(int row, int col) { return (void)row, (void)col, std::string(); }
    virtual void NextGuide() {}
    // The door effect at a cell (kind 1 entrance, 2 exit).
    virtual void PlayDoorEffect(int row, int col, int kind) { (void)row, (void)col, (void)kind; }

    // The hooks in use (never null); Install(nullptr) restores the silent default.
    static BoardHooks& Current();
    static void Install(BoardHooks* hooks);
};

}  // namespace bonbon
