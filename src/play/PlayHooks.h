// PlayHooks: the board's calls out, answered by level play. While the level controller lives it
// installs these hooks (and puts the earlier ones back when it goes): the removal log's reports
// credit the objectives, a colour collector's charge credits its "AF".."FF" item, the open
// boxes say what is still owed (the cake top-up), an accepted swap counts a move and starts the
// cascade step again, the score's calls go to CalcScore and the pop-ups, and the swap input and
// gravity read the attempt's flags, the board-at-rest test and the running tutorial's step. Sounds
// (and the cascade sound of a pass) go on to the hooks that were installed before (the audio's), so
// level play never swallows them. Owned by PassLevel; the board knows only BoardHooks.
#pragma once

#include <string>
#include <string_view>

#include "board/BoardHooks.h"

namespace bonbon {

class PassLevel;

class PlayHooks : public BoardHooks {
  public:
    explicit PlayHooks(PassLevel& level);
    ~PlayHooks() override;
    PlayHooks(const PlayHooks&) = delete;
    PlayHooks& operator=(const PlayHooks&) = delete;

    // A removal the log has counted. The piece, when there is one, is the cell's piece of that
    // key; a blocker layer or cover on a cell comes without one.
    void removeObj(const std::string& key, int row, int col) override;
    void RemoveTarget(const std::string& key, int row, int col) override;
    void refreshTarget(int count) override;
    // The cascade sound is audio's: passed on to the hooks installed before.
    void ResetComboSound() override { previous_->ResetComboSound(); }
    void ResetNowbCheckTipTime() override;
    void PlaySound(std::string_view name, int priority) override;
    // A pass that removed something raises the cascade step; the sound hears it too.
    void playRemove(bool removed) override;
    // Score: pop-ups, the direct points of effects and the line priced by the cascade step.
    void CreateScoreBubble(int row, int col, int score, int colour) override;
    int LineScore(int base) override;
    void AddScore(int total) override;
    void SkillKillOneCandy() override;
    void KillCandyCombo(int value) override;
    void KillOneCandy() override;
    // Common and creature levels: an open box wants a GameObj item of that colour; other
    // levels: any objective entry names one (the count left is not looked at).
    bool isTargetCandy(int candyType) override;
    // The count still open over every box of `key` (the matcher tops cakes up while any is owed).
    int RemainingTarget(const std::string& key) override;

    bool HasLevelController() override { return true; }
    bool isLevelStart() override;
    bool isStartGame() override;
    bool isWinFlag() override;
    bool isRestChange() override;
    void StartCheckStalemate(bool bauto) override;
    bool isCanUseSkill(bool isCheckShake) override;
    // What holds the input outside level play (an open panel) is the earlier hooks' to say.
    bool InputHeld() override { return previous_->InputHeld(); }
    void SwapAccepted(int movesLeft, double viewDelay) override;
    // The boss's attack holds the board while it plays, and may follow a settled move.
    bool isWolfSkill() override;
    void MoveSettled() override;
    // The tutorial's answers (GuideGate), or none when no tutorial runs.
    bool isOpenGuide() override;
    int isguideCandyContr() override;
    std::string GuideObj(int row, int col) override;
    void NextGuide() override;

  private:
    PassLevel& level_;
    BoardHooks* previous_;
};

}  // namespace bonbon
