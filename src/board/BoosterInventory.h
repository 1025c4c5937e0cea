// The in-level boosters the player owns, as the booster controller spends them. The profile's
// inventory (gold, purchases, rewards) is the economy's; until it exists a level runs on the
// in-memory stock below, which the window seeds and `bonbon sim` tops up before each use.
// Counts never go below 0: spending what is not there changes nothing and says so.
#pragma once

#include <map>

#include "core/LevelsType.h"

namespace bonbon {

class BoosterInventory {
  public:
    virtual ~BoosterInventory() = default;
    // How many of the kind the player owns (0 or more).
    virtual int Count(Put_SkillType kind) const = 0;
    // Takes one of the kind; false, and nothing changed, when none is owned.
    virtual bool Spend(Put_SkillType kind) = 0;
};

class MemoryBoosterInventory : public BoosterInventory {
  public:
    int Count(Put_SkillType kind) const override;
    bool Spend(Put_SkillType kind) override;
    // Adds `amount` (at least 1) of the kind.
    void Add(Put_SkillType kind, int amount);

  private:
    std::map<Put_SkillType, int> counts_;
};

}  // namespace bonbon
