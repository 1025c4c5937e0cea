#include "board/SkillController.h"

#include "board/CandySpawner.h"

namespace bonbon {

int SkillController::EffectColour(int candyType) {
    if (candyType != 100) return candyType;
    return CandySpawner::spawn != nullptr ? CandySpawner::spawn->GetRandType() : -1;
}

}  // namespace bonbon
