// SkillController: the special-effect controller of the game scene. A piece that goes off hands
// its effect here with its row, column, colour and whether the effect lays floor. The effects
// themselves (rows, columns, areas, colour sweeps) are not built yet: each entry point is named
// and reached, and does nothing. The colour rule for colour bombs lives here, once.
// Registers in `spawn` while it lives.
#pragma once

#include "core/SkillType.h"
#include "engine/SceneObject.h"

namespace bonbon {

class SkillController : public engine::SceneObject {
  public:
    static inline SkillController* spawn = nullptr;

    SkillController() { spawn = this; }
    ~SkillController() override {
        if (spawn == this) spawn = nullptr;
    }

    // The colour an effect uses for a piece of colour `candyType`: a colour bomb still without
    // colour (100) takes the board's first plain colour (CandySpawner::GetRandType).
    static int EffectColour(int candyType);

    void PDestroyRow(int r, int c, int colour, bool a, bool laying, bool b) {
        (void)r, (void)c, (void)colour, (void)a, (void)laying, (void)b;
    }
    void PDestroyCollumn(int r, int c, int colour, bool a, bool laying, bool b) {
        (void)r, (void)c, (void)colour, (void)a, (void)laying, (void)b;
    }
    void PDestroyT(int r, int c, int colour, bool laying, bool a) {
        (void)r, (void)c, (void)colour, (void)laying, (void)a;
    }
    void PDestroyL(int r, int c, int colour, bool laying) {
        (void)r, (void)c, (void)colour, (void)laying;
    }
    void PDestroy3H(int r, int c, int colour, bool laying) {
        (void)r, (void)c, (void)colour, (void)laying;
    }
    void PDestroy3V(int r, int c, int colour, bool laying) {
        (void)r, (void)c, (void)colour, (void)laying;
    }
    void PDestroy3HV(int r, int c, int colour, bool laying) {
        (void)r, (void)c, (void)colour, (void)laying;
    }
    void PDestroySmallX(int r, int c, int colour, bool laying) {
        (void)r, (void)c, (void)colour, (void)laying;
    }
    void PDestroyCL(int r, int c, int colour, bool laying) {
        (void)r, (void)c, (void)colour, (void)laying;
    }
    void PDestroyCC(int r, int c, bool laying) { (void)r, (void)c, (void)laying; }
    // The colour sweep of a colour special; `colour` already follows EffectColour.
    void PDestroyC(int r, int c, int colour, SkillType kind, bool laying) {
        lastColourSweep = colour;
        (void)r, (void)c, (void)kind, (void)laying;
    }

    int lastColourSweep = 0;  // colour of the last sweep started (read by tests until it acts)
};

}  // namespace bonbon
