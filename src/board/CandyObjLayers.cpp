// The piece's side of the layer rules: the own-cell hit it hands to the cover and the blocker of
// its cell, the wall damage around it, and the charge of the contraptions a hit charges instead
// of removing them (colour collector, launchers).
#include "board/BarrierObj.h"
#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/GribSpawner.h"
#include "board/TopObj.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"

namespace bonbon {

void CandyObj::checkNearbyRemove() {
    const int row = candy.row;
    const int col = candy.col;
    if (TopSpawner::spawn != nullptr) {
        const std::shared_ptr<Top> top = TopSpawner::spawn->TopObjArray.At(row, col);
        if (top != nullptr) {
            // A cover that keeps its piece takes the hit instead, unless the piece is merging
            // into a new special.
            const bool keeps = !top->downremove && !candy.isRemoveMove;
            TopObj::CheckRemove(top);
            if (keeps) {
                candy.State = CandyState::NONE;
                anim_->Place(GetPositionByRowCol(row, col));
                if (engine::Node* node = node_.Get()) node->SetScale(1.0f);
                return;
            }
        }
    }
    if (GribSpawner::spawn == nullptr || GribSpawner::spawn->BarrierArray.At(row, col) == nullptr)
        return;
    if (DataManager::Get().tables.Piece(candy.Key).effectsub) BarrierObj::CheckRemove(row, col);
}

void CandyObj::CheckRemoveTop() {
    if (TopSpawner::spawn == nullptr) return;
    const auto& covers = TopSpawner::spawn->TopObjArray;
    const int row = candy.row;
    const int col = candy.col;
    TopObj::RemvoeSZ(covers.At(row, col));
    // The neighbours' walls on the edges this cell shares with them.
    TopObj::RemvoeSZ2(covers.At(row + 1, col), 2);
    TopObj::RemvoeSZ2(covers.At(row - 1, col), 1);
    TopObj::RemvoeSZ2(covers.At(row, col - 1), 4);
    TopObj::RemvoeSZ2(covers.At(row, col + 1), 3);
}

void CandyObj::changetojelly(int level) {
    SetKey(level == 2 ? "GD2" : "GD");
    candy.CandyType = level == 2 ? 53 : 44;
    candy.skillType = SkillType::NONE;
    RefreshPicture();
}

}  // namespace bonbon
