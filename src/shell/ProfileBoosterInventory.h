// The booster inventory of a level as the profile keeps it: the booster controller and the
// booster bar read the stored counts and spend through the economy, so what a level spends is
// gone from the profile at once (a kill after the spend keeps it spent). Installed by the game
// scene and by `bonbon sim --profile`.
#pragma once

#include "board/BoosterInventory.h"

namespace bonbon {

class ProfileBoosterInventory final : public BoosterInventory {
  public:
    int Count(Put_SkillType kind) const override;
    bool Spend(Put_SkillType kind) override;
};

}  // namespace bonbon
