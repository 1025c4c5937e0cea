#include "board/TopSpawner.h"

#include "board/GribSpawner.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"

namespace bonbon {

void TopSpawner::TopInit() {
    const LevelManager& level = LevelManager::Get();
    const int height = level.GribVisibleSize.height;
    const int width = level.GribVisibleSize.width;
    TopObjArray = Grid<std::shared_ptr<Top>>(height, width);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            if (GribSpawner::spawn == nullptr || GribSpawner::spawn->CheckSubNull(col, row))
                continue;
            const std::string& cell = level.top.At(row, col);
            std::string key = LevelManager::GetTopKeyByID(cell);
            if (key == "@") continue;
            auto top = std::make_shared<Top>();
            top->Key = key;
            top->row = row;
            top->col = col;
            top->index = LevelManager::GetTopIndexByID(cell);
            top->transfer = LevelManager::GetTopTransferByID(cell);
            top->pictureHidden = key.find("SZ") != std::string::npos;
            TopObjArray.Set(row, col, std::move(top));
        }
    }
}

bool TopSpawner::CheckLock(int row, int col) const {
    if (row >= TopObjArray.Height() || col < 0 || col >= TopObjArray.Width()) return true;
    const auto& top = TopObjArray.At(row, col);
    if (top == nullptr) return false;
    return DataManager::Get().tables.dDataGameTop.Flag(top->Key, "shuffle");
}

namespace {
const std::string kNoCover;
}  // namespace

const std::string& TopSpawner::KeyAt(int row, int col) const {
    const auto& top = TopObjArray.At(row, col);
    return top == nullptr ? kNoCover : top->Key;
}

const std::string& CoverAt(int row, int col) {
    return TopSpawner::spawn == nullptr ? kNoCover : TopSpawner::spawn->KeyAt(row, col);
}

}  // namespace bonbon
