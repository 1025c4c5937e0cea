#include "board/BoardQueries.h"

#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"

namespace bonbon {
namespace {

bool Planning() {
    return CandySpawner::spawn != nullptr && CandySpawner::spawn->b_CandyObjArray;
}

const std::string& PlannedKey(int x, int y) {
    return CandySpawner::spawn->_CandyObjArray.At(x, y);
}

int FreshValue() {
    return CandyCounter::CandyCoungIndex++;
}

}  // namespace

bool CheckCandyNull(int x, int y, bool isCandy) {
    if (!HasCell(x, y)) return false;
    if (Planning()) {
        const std::string& key = PlannedKey(x, y);
        if (key.empty()) return false;
        int type = DataManager::Get().tables.dDataGameObj.Int(key, "type");
        return !isCandy || type < 7 || type > 98;
    }
    const CandyObj* piece = LivePieceAt(x, y);
    if (piece == nullptr) return false;
    return !isCandy || piece->candy.CandyType < 7 || piece->candy.CandyType > 98;
}

int GetCandyType(int x, int y) {
    if (!CheckCandyNull(x, y, false)) return FreshValue();
    if (HasMatchBlockingCover(x, y)) return kBlockedColour;
    if (Planning()) {
        const GameTables& tables = DataManager::Get().tables;
        const std::string& key = PlannedKey(x, y);
        if (!tables.Piece(key).remove) return FreshValue();
        int type = tables.dDataGameObj.Int(key, "type");
        return type >= 47 && type <= 52 ? type - 46 : type;
    }
    const CandyObj* piece = LivePieceAt(x, y);
    if (!piece->Removable()) return FreshValue();
    return piece->candy.CandyType;
}

bool isLockMove(int row, int col) {
    if (CandySpawner::spawn == nullptr) return true;
    const auto& plan = CandySpawner::spawn->_CandyObjArray;
    const auto& pieces = CandySpawner::spawn->CandyObjArray;
    const int height = Planning() ? plan.Height() : pieces.Height();
    const int width = Planning() ? plan.Width() : pieces.Width();
    if (row < 0 || col < 0 || row >= height || col >= width) return true;
    if (TopSpawner::spawn != nullptr && TopSpawner::spawn->CheckLock(row, col)) return true;
    std::string key;
    if (Planning()) {
        key = PlannedKey(row, col);
    } else if (const CandyObj* piece = LivePieceAt(row, col)) {
        key = piece->candy.Key;
    }
    if (key.empty()) return true;
    return !DataManager::Get().tables.dDataGameObj.Flag(key, "move");
}

bool CheckOrientationMove(int row, int col, OrientationType o) {
    if (o == OrientationType::NONE) o = OrientationType::Up;
    BoardCell to = GetOrientationTypePos({row, col}, o);
    return isLockMove(to.row, to.col);
}

}  // namespace bonbon
