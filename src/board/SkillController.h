// SkillController: the special-effect controller of the game scene. A piece that goes off hands
// its effect here with its row, column, colour and whether the effect lays floor; the effect
// picks the cells it hits, staggers their removal (RemoveIndex waves of 0.05 s), scores them and
// shows its pictures. Every hit piece goes through its ordinary removal, so a hit special fires
// in turn (chain reactions). Registers in `spawn` while it lives.
//
// Called by CandyObj::RemoveSkill (the dispatch from a piece to its effect), the matcher
// (isCanLaying1) and the swap combinations (CandySpawner::SkillSwitch). Split by family: sweeps,
// triple lines and diagonals (SkillControllerLines.cpp), areas and small shapes
// (SkillControllerArea.cpp), colour bombs and board clears (SkillControllerColour.cpp), the
// clear-screen wheel (SkillControllerWheel.cpp), the pictures and tweens of every effect
// (SkillEffectView.h); the swap combinations are CandySpawner::SkillSwitch (SkillSwitch.cpp).
// Scores, sounds and counters go out through BoardHooks; what a removed piece does to its layers is
// the piece's.
#pragma once

#include "core/SkillType.h"
#include "engine/SceneObject.h"

namespace bonbon {

class CandyObj;

class SkillController : public engine::SceneObject {
  public:
    static inline SkillController* spawn = nullptr;

    static constexpr int iSkillKillCandy = 200;  // score of a piece cleared by a special
    static constexpr int iCandyBase = 20;        // score of a piece cleared by a board clear
    static constexpr int kColourReach = 9;       // colour effects reach 9 rows and columns
    // A row, column or diagonal sweep goes at most this many cells each way from where it
    // starts, as far as a colour bomb reaches. A sweep to the board's edge sets off more
    // specials on a wide board than it clears, so there the chain feeds itself and the board
    // never comes to rest; on a board of up to 10 cells a side every sweep still reaches the edge.
    static constexpr int kSweepReach = 9;

    // `boardRoot` is the parent of the effect pictures (may be null).
    explicit SkillController(engine::Node* boardRoot = nullptr) : boardRoot_(boardRoot) {
        spawn = this;
    }
    ~SkillController() override {
        if (spawn == this) spawn = nullptr;
    }

    // The colour an effect uses for a piece of colour `candyType`: a colour bomb still without
    // colour (100) takes the board's first plain colour (CandySpawner::GetRandType).
    static int EffectColour(int candyType);
    // The same for an effect going off at (row, col), where colour -1 takes the colour of the
    // piece there (1 on an empty cell).
    static int EffectColourAt(int row, int col, int candyType);

    // The hit test: a piece that an effect may take (not already going, not protected, GameObj
    // `removebyskill` "Y").
    static bool CheckRemove(int row, int col);
    // CheckRemove for a cell a sweep or an area passes: a cell whose piece it cannot take has
    // its cover hit by the sweep instead (the chain locks answer).
    static bool SweepTakes(int row, int col);
    // The piece's cell can take a floor tile (colour below 7; no cover, or one that lets hits
    // through).
    static bool isCanLaying(int row, int col);
    // A match here lays floor tiles: a colour piece on a floor tile "PDB".
    static bool isCanLaying1(int row, int col);

    // --- lines: colour -1 takes the origin piece's colour ---------------------------------------
    void PDestroyRow(int row, int col, int _candyType, bool isPlayEffect, bool islaying,
                     bool showscore);
    void PDestroyCollumn(int row, int col, int _candyType, bool isPlayEffect, bool islaying,
                         bool showscore);
    // Three rows (columns; rows then columns) around the centre after a 0.6 s growth; the
    // board's gravity waits meanwhile. Sweeps that would fall outside the board are skipped.
    void PDestroy3H(int row, int col, int _candyType, bool islaying);
    void PDestroy3V(int row, int col, int _candyType, bool islaying);
    void PDestroy3HV(int row, int col, int _candyType, bool islaying);
    // Both diagonals to the board edges (at most kSweepReach rows away), rows below first.
    void PDestroyT(int row, int col, int _candyType, bool islaying, bool showscore);

    // --- areas --------------------------------------------------------------------------------
    // 3 x 3 around the origin removed, the ring around it jolted.
    void PDestroyL(int row, int col, int _candyType, bool islaying);
    // The four diagonal neighbours.
    void PDestroySmallX(int row, int col, int _candyType, bool islaying);
    // The four orthogonal neighbours, no score.
    void PDestroyCL(int row, int col, int _candyType, bool islaying);

    // --- colour bombs and board clears (timed routines) -----------------------------------------
    // Every piece of colour `type` within 9 rows and columns; the combination kinds convert them
    // into specials first, which then fire.
    void PDestroyC(int row, int col, int type, SkillType skillType, bool islaying);
    // The colour-bomb pair: growing squares of 0.15 s each, specials hit do not fire.
    void PDestroyCC(int row, int col, bool islaying);
    // The clear-screen wheel's clear around its 2 x 2 block (anchor at its lower-left cell).
    void PDestroyQP(int row, int col, bool islaying);

    // --- the clear-screen wheel ("QP", a 2 x 2 piece of four quarters) ------------------------
    // A hit on a quarter: one charge slot per player move, two per quarter; with all eight
    // filled the wheel arms itself and, once the board is idle, clears around itself.
    void qingPing(CandyObj& quarter);

    engine::Node* BoardRoot() const { return boardRoot_; }

  private:
    // Removes one piece collected by a sweep, diagonal or area: a colour bomb takes the
    // effect's colour, a protected piece is passed over; returns the score it earned.
    int TakeBySkill(CandyObj& piece, int colour);
    // Removes a piece as an effect's hit, in the effect's colour.
    static void Hit(CandyObj& piece, int colour);
    // Removes an area piece when it is at rest and not protected; returns its score.
    static int TakeAtRest(CandyObj& piece, int colour);
    void RunSweep(int row, int col, int colour, bool horizontal, bool islaying, bool showscore);
    void ShowScore(int row, int col, int total, int colour);
    engine::Routine TripleLines(int row, int col, int colour, bool islaying, bool rows,
                                bool columns);
    engine::Routine ColourRoutine(int row, int col, int type, SkillType skillType, bool islaying);
    engine::Routine WheelRoutine(int row, int col);
    engine::Routine ClearRoutine(int rowMin, int rowMax, int colMin, int colMax, int row, int col,
                                 bool islaying, int challenge);

    engine::Node* boardRoot_ = nullptr;
};

}  // namespace bonbon
