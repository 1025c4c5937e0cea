// PassLevel: the controller of one attempt at one level. It sets up the objective boxes once the
// level is loaded, credits them as the board removes things (each credit flies an icon from the
// cell to its box and counts on arrival), recounts the floor still open on floor levels,
// answers whether the board is at rest, and decides when the attempt ends: won when every box
// is met, lost when the moves are used up with boxes still open and nothing left moving.
// Registers in `action` while it lives.
//
// Called by the board through the installed PlayHooks (removals, the hint timer), by the game
// scene (which creates it after the board) and by `bonbon sim` (ResultText, Objectives,
// IsSettled). It also runs the hint timer (PassLevelTips.cpp), the shuffle of a board without
// moves, automatic or by the shuffle booster (PassLevelShuffle.cpp), the won-level sequence
// (PassLevelWin.cpp) and the out-of-moves check with its hand-off to the extra-moves offer
// (PassLevelOutOfMoves.cpp). The rules of which box a removal credits live in ObjectiveRules,
// the floor count in FloorCount, the shuffle's board rules in BoardShuffle, the score's in
// CalcScore and ScoreRules. The creatures of a level (its boss, creature or animals) and the
// boss's hit points and attack are its too (PassLevelCreatures.cpp, PassLevelBoss.cpp), their
// numbers in WolfRules.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardShuffle.h"
#include "board/LevelData.h"
#include "core/OrientationType.h"
#include "core/SkillType.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "play/Bubble.h"

namespace bonbon {

class CandyObj;
class PlayHooks;
class Sprite_cow;
class WolfUI;

class PassLevel : public engine::SceneObject {
  public:
    static inline PassLevel* action = nullptr;
    // The attempt's run-wide flags live in DataManager's board state, where the board rules
    // read them: isWinFlag (won) and isLevelStart (the intro has closed).
    static bool isWinFlag();
    static bool isLevelStart();
    static inline int iMoveCount = 0;  // moves made in this attempt

    // `iconParent` is the pieces' parent, whose space the removed pieces' places are in (may be
    // null: the world).
    explicit PassLevel(engine::Node* iconParent = nullptr);
    ~PassLevel() override;

    // The one-time set-up once the level is loaded: objectives and boxes, then the intro.
    void Update() override;
    // Opens the level intro, which lets the swaps in (isLevelStart) when it closes; without one
    // (the sim, tests) the attempt starts at once.
    std::function<void(PassLevel&)> openIntro;

    // Credits a removed item while some box is open: the floor count on floor levels, else
    // ClearCommon. `pos` is the piece's local position, (0, 0) for layers; `obj` the piece.
    void RemoveTarget(engine::Vec2 pos, int row, int col, const std::string& key, CandyObj* obj,
                      float ftime = 0.1f);
    // Credits the first open box that matches the key and flies its icon.
    void ClearCommon(engine::Vec2 pos, int row, int col, const std::string& key, CandyObj* obj);
    // The jelly on the board changed to `num` pieces: every "GD" box shows what is left once the
    // jelly icons still flying have landed; every box met that way wins.
    void refreshTarget(int num);
    // Every box is met (no boxes: true); on a boss level, the boss has no hit points left.
    bool CheckPass() const;
    // Sets the floor boxes to the number of cells still to cover; wins at 0 or less.
    void CountFloor();

    // The board is at rest: no piece moving, removing, waiting, bouncing (with isCheckShake)
    // or held, none sliding into a new special.
    bool isCanUseSkill(bool isCheckShake) const;
    // The hint timer starts again.
    void ResetNowbCheckTipTime() { iNowbCheckTipTime = 0; }
    // The moves counter shows `n` after `delay` seconds (at once for 0.1 s or less).
    void SetMovesView(int n, double delay);

    // The win routine: once only; the banner, then the won-level sequence (PassLevelWin.cpp).
    void Win();
    // The attempt ends lost (the offer declined or run out, no offer, or a board that can never
    // move again): the lose panel opens, once per attempt.
    void Lose();
    // Opens the lose panel (the game screen's); unset, the attempt just ends lost.
    std::function<void()> onLose;

    // --- score ---------------------------------------------------------------------------
    // The score pop-up at a cell (a colour outside 1..6 draws in colour 1).
    void CreateScoreBubble(int row, int col, int score, int colour);
    int pendingScore = 0;  // pop-up additions still to land

    // --- the won-level sequence (PassLevelWin.cpp) ----------------------------------------
    static constexpr float winDelayTime = 0.2f;    // seconds between remaining-moves conversions
    static constexpr double kBannerSeconds = 1.8;  // the win banner, until the sequence starts
    // Settles the board and fires the specials left on it, then the bonus.
    engine::Routine PrepareKillSkill();
    // Turns the remaining moves into specials (3000 each), then the final firing.
    engine::Routine OverGameCalc();
    // Fires what is left, saves the result once every pop-up has landed, then the win screen.
    engine::Routine KillSkill(double time);
    // The special a remaining move becomes: striped (vertical or horizontal at random) or the
    // small colour bomb, by the board's size, the moves left and the score at the bonus.
    SkillType GetRemainSkill(int iScore, int iMove);
    // The win screen (or the booster-unlock panel first): the sequence has ended.
    void PlayWinAnim();
    // Told when the won-level sequence has ended and the win screen opens (the game screen's).
    std::function<void()> onWinScreen;
    bool isWinSequenceOver = false;  // the won-level sequence has reached the win screen
    int FreeDropsID = 0;             // the booster this win unlocked (unlock panel order), or 0
    int iResultSaves = 0;            // saves of the result in this attempt (banner and end)

    // --- out of moves (PassLevelOutOfMoves.cpp) -------------------------------------------
    // The out-of-moves check: once the board has settled with no moves left and boxes open,
    // the extra-moves offer opens (once per out-of-moves state).
    void OpenResultUI();
    // The extra-moves offer; without one the attempt is lost at once. Given the controller.
    std::function<void(PassLevel&)> openLoseBuyStep;
    bool isOpenLoseBuyStep = false;  // the offer has opened for the current out-of-moves state
    int iOfferOpened = 0;            // offers opened in this attempt
    // The lose hand-off once the offer has closed: with moves bought (`bcontinue`) play goes on;
    // declined, once no icon flies, OpenBuySetupUI. Nothing while moves are left.
    void PlayLoseAn(bool bcontinue);
    // Once per out-of-moves state and never with moves left: notes the shortfall (the offer
    // opens the lose panel itself) or, when the level offers no moves, opens the lose panel.
    void OpenBuySetupUI();
    bool bOpenBuySetupUI = false;  // the hand-off has run for this out-of-moves state
    // With one objective entry, notes the box still open (its count and key) for the offer.
    void CheckLoseType();
    int iLoseTipCount1 = 0;      // what the one open box still wants
    std::string iLoseTipCount2;  // its key
    // Moves were bought: play resumes and a later out-of-moves state may open the offer again.
    void UpdateMove(int k);

    // --- hints and shuffle ---------------------------------------------------------------
    static constexpr int bCheckTipTime = 50;  // ticks of 0.1 s of stillness before a hint
    // Routine, from the level's start until it is won or lost: a tick every 0.1 s, a hint
    // when the board has been still for bCheckTipTime ticks (2 s later during a shuffle).
    engine::Routine CandyTipUpdate();
    // A board without moves: with no moves left the out-of-moves check; otherwise the shuffle,
    // automatic (bauto) or the booster's with its banner.
    void StartCheckStalemate(bool bauto);
    // Shuffles that dealt the pieces anew (one that gave up dealt nothing).
    int iShuffleCount = 0;
    bool isLoseFlag = false;   // lost before the moves ran out (a board that cannot shuffle)
    bool isLoseShown = false;  // the lose panel was asked for in this attempt

    // --- creatures and the boss (PassLevelCreatures.cpp, PassLevelBoss.cpp) -----------------
    static constexpr size_t kWolfBoxes = 4;  // boss objectives shown; more are logged and left out
    engine::Handle<Sprite_cow> Sprite_boss;  // the boss (WOLF) or the creature (TIGER)
    std::vector<engine::Handle<Sprite_cow>> lSprite_cow;  // the animals to rescue
    engine::Handle<WolfUI> wolfui;                        // the boss display
    float wolfHp = 0.0f;                                  // the boss's hit points left
    float wolfHpAll = 0.0f;                               // and at start
    bool isWolfSkill = false;      // the boss's attack is playing: every piece counts as busy
    bool isWolfAttacking = false;  // an attack is due or playing: the board is not settled
    int iWolfStruckAt = 0;         // the move count at the boss's last attack
    // The boss display drains its bar towards the hit points left.
    void UpdateBlood();
    // The bar has drained to empty: the boss plays its defeat.
    void Sprite_boss_finishSpriteNumberLang();
    // A move has settled (the after-move actions are done): on a boss level every
    // wolfbout-th one, while moves are left and the level is neither won nor guided, the boss
    // attacks (angry, ready, its skills), and then the stalemate check runs.
    void MoveSettled();
    // The cells the attack may turn: plain resting candies without a cover, row by row
    // (PassLevelQueries.cpp).
    std::vector<BoardCell> GetSwitchSkillPos_White_List() const;

    // --- what `bonbon sim` reads, once the board is at rest --------------------------------
    // At rest, no objective icon still flying to its box and no boss attack to come.
    bool IsSettled() const;
    // "won", "lost" (moves used up, objectives open) or "playing".
    std::string ResultText() const;
    struct ObjectiveState {
        std::string key;
        int target = 0;
        int remaining = 0;  // the box's value, never below 0
    };
    std::vector<ObjectiveState> Objectives() const;

    // --- state ---------------------------------------------------------------------------
    bool isUpdate = true;       // the one-time set-up is still pending
    bool isStartGame = false;   // the boxes are set up; swaps are refused before
    bool isRestChange = false;  // a shuffle is in progress
    int iNowbCheckTipTime = 0;  // hint timer ticks
    int iAllTarget = 0;         // number of objective entries
    int olddibancount = 0;      // the floor count last shown
    int flyCount = 0;           // objective icons still in the air, never below 0
    int jellyIconsFlying = 0;   // of them, icons flying to a "GD" box
    int iMovesShown = 0;        // what the moves counter shows
    std::vector<LevelObject> AllTarget;
    std::vector<Bubble> AllTargetBubbles;

  private:
    void LoadPassLevellData();
    // The figures and the boss display of the level's kind, once the boxes are built.
    void SetUpCreatures();
    // The boss's hit points are now `hp`: the display follows; at 0 or less the level is won.
    void SetWolfHp(float hp);
    // A removal on a boss level without boss objectives: a plain candy deals one hit point.
    void HitWolf(const std::string& key);
    engine::Routine WolfSkill();
    // Plays `clip` on the figure once and waits for its end; nothing without a figure.
    engine::Routine PlayAndWait(engine::Handle<Sprite_cow> figure, const char* clip);
    // The figures react to moves running out (`bcontinue`: bought): see Sprite_cow::PlayLoseAn.
    void PlayCreaturesLose(bool bcontinue);
    // The level has a figure (boss, creature or animal) still shown.
    bool HasCreatures() const;
    // Every figure shows the pose from which the lose panel may open.
    bool CreaturesReadyForLose() const;
    // The animals cheer a won level.
    void PlayCreaturesWin();
    // The shuffle routine and its steps (PassLevelShuffle.cpp).
    engine::Routine Shuffle(bool bauto);
    void CandyShuffle(bool bFly, bool bauto);
    void CandyDeal(bool bFly, bool bauto);
    void CandyMoveDealEnd(CandyObj& piece);
    engine::Routine ResisRestChange();
    engine::Routine Open_LoseBuyStepUI();
    engine::Routine IEPlayLoseAn(bool bcontinue);
    engine::Routine Fase_detonate();
    engine::Routine WinChangeToSkill(int row, int col, SkillType skill, int index);
    // Saves the result to the profile (banner and end of the sequence).
    void SaveResult();
    bool firing_ = false;  // a firing routine of the sequence is running
    // Ends the shuffle as lost: no deal can be accepted.
    void LoseByShuffle(const char* line);
    engine::Vec2 BoardCentre() const;
    void InitTarget();
    void EndFlyNew(size_t box, const std::string& key);
    // Every box's value is below 1; on a boss level, the boss has no hit points left.
    bool AllMet() const;

    engine::Node* iconParent_ = nullptr;  // the pieces' parent
    BoardShuffle shuffle_;
    std::unique_ptr<PlayHooks> hooks_;  // installed while the controller lives
};

}  // namespace bonbon
