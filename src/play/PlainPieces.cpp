/*
 * Decides from a piece's skill, state and table type whether it is plain.
 */
#include "play/PlainPieces.h"

#include "board/CandyObj.h"
#include "core/DataManager.h"

namespace bonbon {
namespace {

// A key absent from the table reads as 100, over the limit of 6.
int PlainColour(const CandyObj& piece) {
    const auto& objects = DataManager::Get().tables.dDataGameObj;
    return objects.Has(piece.candy.Key) ? objects.Int(piece.candy.Key, "type") : 100;
}

}  // namespace

bool PlainResting(const CandyObj& piece) {
    return piece.candy.skillType == SkillType::NONE && piece.candy.State == CandyState::NONE &&
           PlainColour(piece) <= 6;
}

}  // namespace bonbon
