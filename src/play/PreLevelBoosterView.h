// PreLevelBoosterView: what the player sees of the pre-level boosters being placed: the "+5"
// banner that springs up over the board and the star that then flies to the moves counter, and
// the striped candy or colour bomb that flies from the middle of the screen to its cell. Pure
// presentation on the timings PreLevelBoosters keeps (it calls in through `action`); nothing
// here decides, counts or spends. Created by the game scene with the board's piece parent and
// the "Moves" caption in the player's language; `bonbon sim` has none.
#pragma once

#include <string>

#include "core/OrientationType.h"
#include "core/SkillType.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"

namespace bonbon {

class PreLevelBoosterView final : public engine::SceneObject {
  public:
    static inline PreLevelBoosterView* action = nullptr;
    static constexpr double kBannerSeconds = 0.17 + 0.17 + 0.83 + 0.17 + 0.17;  // spring, hold, go
    static constexpr double kFlightSeconds = 0.8;  // the star's and the pieces' flights

    PreLevelBoosterView(engine::Node* pieceParent, std::string movesCaption);
    ~PreLevelBoosterView() override;

    // The "+5" banner, for kBannerSeconds.
    void ShowMovesBanner();
    // The star from the banner to the moves counter, for kFlightSeconds.
    void FlyMovesStar();
    // The special `kind` flying to `cell` for kFlightSeconds: the colour bomb shrinks on its way,
    // the striped candy (in the colour of the piece there, `key`) settles to its cell's size.
    void FlyPiece(BoardCell cell, SkillType kind, const std::string& key);

  private:
    engine::Node* pieceParent_;
    std::string movesCaption_;
};

}  // namespace bonbon
