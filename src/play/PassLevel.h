// PassLevel: the controller of one attempt at one level. It sets up the objective boxes once the
// level is loaded, credits them as the board removes things (each credit flies an icon from the
// cell to its box and counts on arrival), recounts the floor still open on floor levels,
// answers whether the board is at rest, and decides when the attempt ends: won when every box
// is met, lost when the moves are used up with boxes still open and nothing left moving.
// Registers in `action` while it lives.
//
// Called by the board through the installed PlayHooks (removals, the hint timer), by the game
// scene (which creates it after the board) and by `bonbon sim` (ResultText, Objectives,
// IsSettled). It also runs the hint timer (PassLevelTips.cpp) and the shuffle of a board
// without moves, automatic or by the shuffle booster (PassLevelShuffle.cpp). The won-level
// sequence, the out-of-moves offer and score belong to later parts of level play; the rules of
// which box a removal credits live in ObjectiveRules, the floor count in FloorCount, the
// shuffle's board rules in BoardShuffle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BoardShuffle.h"
#include "board/LevelData.h"
#include "engine/Geometry.h"
#include "engine/SceneObject.h"
#include "play/Bubble.h"

namespace bonbon {

class CandyObj;
class PlayHooks;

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

    // The one-time set-up once the level is loaded: objectives and boxes.
    void Update() override;

    // Credits a removed item while some box is open: the floor count on floor levels, else
    // ClearCommon. `pos` is the piece's local position, (0, 0) for layers; `obj` the piece.
    void RemoveTarget(engine::Vec2 pos, int row, int col, const std::string& key, CandyObj* obj,
                      float ftime = 0.1f);
    // Credits the first open box that matches the key and flies its icon.
    void ClearCommon(engine::Vec2 pos, int row, int col, const std::string& key, CandyObj* obj);
    // The jelly on the board changed: every jelly box ("GD") asks for the `num` jelly pieces
    // now on the board.
    void refreshTarget(int num);
    // Every box is met (no boxes: true).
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

    // The win: once only; the won-level sequence comes later, so the attempt ends here.
    void Win();
    // The lose panel of a board that can never move again: the attempt ends lost at once.
    void Lose();

    // --- hints and shuffle ---------------------------------------------------------------
    static constexpr int bCheckTipTime = 50;  // ticks of 0.1 s of stillness before a hint
    // Routine, from the level's start until it is won or lost: a tick every 0.1 s, a hint
    // when the board has been still for bCheckTipTime ticks (2 s later during a shuffle).
    engine::Routine CandyTipUpdate();
    // A board without moves: with no moves left the out-of-moves check; otherwise the shuffle,
    // automatic (bauto) or the booster's with its banner.
    void StartCheckStalemate(bool bauto);
    // The shuffle booster fires: with moves left and the board at rest it holds the swaps
    // (bSkillIng) and shuffles with the banner, true. Otherwise it spends nothing, clears
    // bSkillIng (with no moves left the out-of-moves check still starts) and says false.
    bool UseShuffleBooster();
    // Shuffles that dealt the pieces anew (one that gave up dealt nothing).
    int iShuffleCount = 0;
    bool isLoseFlag = false;  // lost before the moves ran out (a board that cannot shuffle)

    // --- what `bonbon sim` reads, once the board is at rest --------------------------------
    // At rest and no objective icon still flying to its box.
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
    int flyCount = 0;           // objective icons still in the air
    int iMovesShown = 0;        // what the moves counter shows
    std::vector<LevelObject> AllTarget;
    std::vector<Bubble> AllTargetBubbles;

  private:
    void LoadPassLevellData();
    // The shuffle routine and its steps (PassLevelShuffle.cpp).
    engine::Routine Shuffle(bool bauto);
    void CandyShuffle(bool bFly, bool bauto);
    void CandyDeal(bool bFly, bool bauto);
    void CandyMoveDealEnd(CandyObj& piece);
    engine::Routine ResisRestChange();
    // The out-of-moves check of a board whose moves are used up.
    void OpenResultUI();
    // Ends the shuffle as lost: no deal can be accepted.
    void LoseByShuffle(const char* line);
    engine::Vec2 BoardCentre() const;
    void InitTarget();
    void EndFlyNew(size_t box, const std::string& key);

    engine::Node* iconParent_ = nullptr;  // the pieces' parent
    BoardShuffle shuffle_;
    std::unique_ptr<PlayHooks> hooks_;  // installed while the controller lives
};

}  // namespace bonbon
