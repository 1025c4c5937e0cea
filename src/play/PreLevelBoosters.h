// PreLevelBoosters: places the pre-level boosters chosen on the pre-level panel once the game
// screen starts: +5 moves, a striped candy and a colour bomb. The three share one delay (start
// 2 s; the moves add 2, the colour bomb 0.1, the striped candy 2, in that order), so with all
// three the moves' banner shows after 4 s (the moves reach the counter after its 1.51 s and the
// star's 0.8 s flight), the bomb flies after 4.1 s and lands 0.8 s later, and the striped candy
// flies after 6.1 s. PreLevelBoosterView draws the banner and the flights when there is one. Each
// choice is cleared when its turn comes; a booster whose count is below 1 by then is skipped, a
// placement without a candidate cell places and spends nothing, and on arrival only a plain resting
// piece is converted, with the booster spent in that same step. While they run, `bplayGameSkill`
// holds pause and boosters back. Dies with the scene, taking its routines with it.
#pragma once

#include <vector>

#include "core/OrientationType.h"
#include "core/SkillType.h"
#include "engine/SceneObject.h"

namespace bonbon {

class PreLevelBoosters final : public engine::SceneObject {
  public:
    static inline PreLevelBoosters* action = nullptr;
    PreLevelBoosters();
    ~PreLevelBoosters() override;

    // Candidate cells in scan order (rows, then columns of the visible board).
    static std::vector<BoardCell> StripedCandidates();
    static std::vector<BoardCell> ColourBombCandidates();

    void Update() override {}
    // Whether every placement has landed or been skipped (the sim waits for it before playing).
    bool Done() const;

  private:
    engine::Routine Unlock(double seconds);
    engine::Routine AddMoves(double delay);
    engine::Routine Place(double delay, int k);

    double delayTime = 2.0;
    std::vector<engine::RoutineId> placements_;
};

}  // namespace bonbon
