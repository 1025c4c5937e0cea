// The level controller's board queries: the board-at-rest test, which scans the visible board's
// pieces (cells without a piece do not count), and the plain candies a rule may turn.
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/LevelManager.h"
#include "board/TopSpawner.h"
#include "play/PassLevel.h"
#include "play/PlainPieces.h"

namespace bonbon {
namespace {

// Whether any piece of the visible board satisfies `test`.
template <class Test>
bool AnyPiece(Test test) {
    if (CandySpawner::spawn == nullptr) return false;
    const Size size = LevelManager::Get().GribVisibleSize;
    for (int row = 0; row < size.height; ++row) {
        for (int col = 0; col < size.width; ++col) {
            const CandyObj* piece = CandySpawner::spawn->PieceAt(row, col);
            if (piece != nullptr && test(*piece)) return true;
        }
    }
    return false;
}

bool Busy(CandyState state) {
    switch (state) {
        case CandyState::MOVE:
        case CandyState::MOVING:
        case CandyState::REMOVE:
        case CandyState::REMOVING:
        case CandyState::WAIT:
        case CandyState::WAITREMOVE:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool PassLevel::isCanUseSkill(bool isCheckShake) const {
    return !AnyPiece([isCheckShake](const CandyObj& piece) {
        const Candy& candy = piece.candy;
        return Busy(candy.State) || candy.isRemoveMove || !candy.isCanTouchMove ||
               (isCheckShake && candy.isShake);
    });
}

std::vector<BoardCell> PassLevel::GetSwitchSkillPos_White_List() const {
    std::vector<BoardCell> cells;
    const Size size = LevelManager::Get().GribVisibleSize;
    for (int row = 0; row < size.height; ++row) {
        for (int col = 0; col < size.width; ++col) {
            const CandyObj* piece = LivePieceAt(row, col);
            if (piece != nullptr && PlainResting(*piece) && CoverRecordAt(row, col) == nullptr) {
                cells.push_back({row, col});
            }
        }
    }
    return cells;
}

}  // namespace bonbon
