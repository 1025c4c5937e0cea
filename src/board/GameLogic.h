// GameLogic: the board's pulse and the player's hand on it. Owns the frame loop of the game
// scene (input first, then on a 0.05 s beat of game time one gravity pass and the matcher's idle
// check), the press-and-drag reading that turns a drag of more than 40 logical pixels towards a
// neighbour into a swap request (ties count as vertical), the walls and target checks before a
// swap, the bookkeeping of an accepted swap, and the removal log that reports removed things to
// level play and counts the daily challenges. Registers in `action` while it lives.
//
// Called by the runtime (Update, every step once `GameReday` is set) and by every rule that
// removes something (removeObj). Swap validation is CandySpawner's (RuleChecker), gravity
// DropController's, matching RemoveControlle's; level play is reached only through BoardHooks.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

namespace bonbon {

class CandyObj;

// The kind of a removed thing, for the removal log.
enum class ObjType { NONE = 0, CANDY = 1, BARRIER = 2, TOP = 3, ICE = 4 };

// The swap handler's state: WAITREMOVE while a triple-line effect holds the board.
enum class GameState { NONE = 0, WAITREMOVE = 1 };

class GameLogic : public engine::SceneObject {
  public:
    static inline GameLogic* action = nullptr;

    static constexpr float kDragThreshold = 40.0f;  // logical pixels of the 720 x 1280 layout
    static constexpr double kBeatSeconds = 0.05;    // gravity and idle check run on this beat

    GameLogic();
    ~GameLogic() override;

    // The frame loop: input when no piece is busy, then on the beat gravity and the idle check.
    void Update() override;

    // True at most once per beat of game time; stores the time of the beat in `checkTime`.
    bool DelayUpdata();
    // Input handling (none while the gate is closed or a piece is busy): press and drag, the
    // target checks and the swap request.
    void CandySelecter();
    // Sets `Selected` to the piece at the offset (rows up, columns right) from `_candy`, or
    // clears both `Pointer` and `Selected` when there is no piece there.
    void GetSelectObj(CandyObj* _candy, int row, int col);

    // The removal log: reports a removed piece, blocker layer, cover or multi-cell piece to level
    // play. For CANDY `gameObje` is the piece (counted once, `key` replaces its key when not
    // empty); for the other kinds `key` names the item at (row, col). `dTime` is not used.
    static void removeObj(ObjType objType, CandyObj* gameObje, float dTime, const std::string& key,
                          int row = 0, int col = 0);
    // Daily-challenge counting for a removed piece's key.
    static void killCandyLog(const std::string& key);

    // Whether any piece is busy (moving, removing, waiting, shaking): input waits for none.
    static bool AnyPieceBusy();

    bool GameReday = false;            // the board is built; the frame loop runs from the next step
    bool isUserMove = false;           // a swap was accepted; gravity picks it up and clears it
    bool isSetScale = false;           // the first frame's screen scaling has been applied
    bool isTouch = true;               // input allowed (the idle check sets it)
    bool ishold = false;               // the current press has produced an accepted swap
    engine::Handle<CandyObj> Pointer;  // the piece pressed
    engine::Handle<CandyObj> Selected;  // the neighbour the drag points at
    GameState mGameState = GameState::NONE;
    double checkTime = 0;         // game time of the last beat, seconds
    engine::Vec2 startFingerPos;  // logical pixels
    engine::Vec2 nowFingerPos;
    float xMoveDistance = 0;
    float yMoveDistance = 0;
    int iMoveCount = 0;  // accepted swaps of this attempt

  private:
    bool InputGateClosed() const;
    void PressAndDrag();
    void CheckTarget();
    void Accepted();

    int64_t beatStep_ = -1;    // step of the last beat
    bool pressTaken_ = false;  // this press has picked its piece (or nothing)
};

}  // namespace bonbon
