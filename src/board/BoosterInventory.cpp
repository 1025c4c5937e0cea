/*
 * Keeps the stock in a map where a kind that was not added reads as 0; Spend checks before it
 * decrements, and Add ignores amounts below 1.
 */
#include "board/BoosterInventory.h"

namespace bonbon {

int MemoryBoosterInventory::Count(Put_SkillType kind) const {
    const auto found = counts_.find(kind);
    return found == counts_.end() ? 0 : found->second;
}

bool MemoryBoosterInventory::Spend(Put_SkillType kind) {
    const auto found = counts_.find(kind);
    if (found == counts_.end() || found->second < 1) return false;
    --found->second;
    return true;
}

void MemoryBoosterInventory::Add(Put_SkillType kind, int amount) {
    if (amount > 0) counts_[kind] += amount;
}

}  // namespace bonbon
