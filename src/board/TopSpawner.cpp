/*
 * Builds the cover grid from the level, swaps single covers in and out during play, and answers
 * lookups about them. For a new cover, MakeTop fills the record, ShowCover gives it a picture and
 * the grid takes it; RefreshColumns then updates the per-column rows. NewTop and Take also report
 * the change to RemoveControlle. The column rows depend on these explicit calls, while Covers
 * notices grid writes by itself through the column stamps.
 */
#include "board/TopSpawner.h"

#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/LayerView.h"
#include "board/LevelManager.h"
#include "board/RemoveControlle.h"
#include "core/DataManager.h"
#include "engine/Log.h"

namespace bonbon {

namespace {

// Wall covers ("SZ...") start without their own picture and declare walls.
bool IsWallCover(const std::string& key) {
    return key.find("SZ") != std::string::npos;
}

// The wall bits of a cover: only wall covers declare walls, through the first four characters
// of their transfer field.
unsigned char WallBits(const Top& top) {
    if (!IsWallCover(top.Key)) return 0;
    unsigned char bits = 0;
    // Character 0 sets bit 0, so "1010" gives 1 + 4 = 5; text shorter than four characters leaves
    // the remaining sides without a wall.
    for (size_t at = 0; at < 4 && at < top.transfer.size(); ++at) {
        if (top.transfer[at] == '1') bits |= static_cast<unsigned char>(1u << at);
    }
    return bits;
}

}  // namespace

std::shared_ptr<Top> TopSpawner::MakeTop(int row, int col, const std::string& key,
                                         const std::string& index, const std::string& transfer) {
    const DataTable& covers = DataManager::Get().tables.dDataGameTop;
    auto top = std::make_shared<Top>();
    top->Key = key;
    top->row = row;
    top->col = col;
    top->index = index;
    top->transfer = transfer;
    top->pictureHidden = IsWallCover(key);
    if (!key.empty()) {
        top->downmove = covers.Flag(key, "downmove");
        top->downremove = covers.Flag(key, "downremove");
    }
    // Reads Key and transfer from the record, so both must be set before this.
    top->walls = WallBits(*top);
    for (std::string& strength : top->topKey)
        strength = key;
    return top;
}

void TopSpawner::TopInit() {
    const LevelManager& level = LevelManager::Get();
    const int height = level.GribVisibleSize.height;
    const int width = level.GribVisibleSize.width;
    TopObjArray = Grid<std::shared_ptr<Top>>(height, width);
    flagged_.clear();
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            // CheckSubNull takes the column first, unlike the grid calls here. Without a
            // GribSpawner no cell gets a cover.
            if (GribSpawner::spawn == nullptr || GribSpawner::spawn->CheckSubNull(col, row))
                continue;
            const std::string& cell = level.top.At(row, col);
            std::string key = LevelManager::GetTopKeyByID(cell);
            if (key == "@") continue;
            auto top = MakeTop(row, col, key, LevelManager::GetTopIndexByID(cell),
                               LevelManager::GetTopTransferByID(cell));
            // Comes before Set because top can't be used once its pointer has been moved away.
            layerview::ShowCover(*this, *top);
            TopObjArray.Set(row, col, std::move(top));
        }
    }
    RefreshColumns();
}

std::shared_ptr<Top> TopSpawner::NewTop(int row, int col, const std::string& key) {
    if (!TopObjArray.Contains(row, col) || LivePieceAt(row, col) == nullptr) return nullptr;
    // Tested before the old cover is taken, so an unknown key leaves the cell as it was.
    if (!DataManager::Get().tables.dDataGameTop.Has(key)) {
        engine::Log("cover '" + engine::QuoteInput(key) + "' at row " + std::to_string(row) +
                    " column " + std::to_string(col) + " has no GameTop row; not created");
        return nullptr;
    }
    if (const auto& old = TopObjArray.At(row, col)) Take(old);
    // With "0" as transfer no wall bit is set: a wall cover created during play starts without
    // walls.
    auto top = MakeTop(row, col, key, "0", "0");
    layerview::ShowCover(*this, *top);
    TopObjArray.Set(row, col, top);
    RemoveControlle::NoteLayersChanged();
    RefreshColumns();
    return top;
}

void TopSpawner::Take(const std::shared_ptr<Top>& top, double shrinkSeconds) {
    if (top == nullptr) return;
    RemoveControlle::NoteLayersChanged();
    // A newer cover may already stand on this cell; then the grid keeps it and only the picture of
    // top goes.
    if (TopObjArray.At(top->row, top->col) == top) {
        TopObjArray.Set(top->row, top->col, nullptr);
        RefreshColumns();
    }
    layerview::RemoveCover(*this, *top, shrinkSeconds);
}

void TopSpawner::ClearPassFlags() {
    // The list shares ownership, so a cover taken out of the grid since it was marked can still be
    // reset; one marked twice is just reset twice.
    for (const auto& top : flagged_) {
        top->xzlock = false;
        top->isRemoveSZ = false;
        for (bool& side : top->isRemoveSZSide)
            side = false;
    }
    flagged_.clear();
}

bool TopSpawner::AnyCoverBusy() const {
    return AnyTop([](const Top& top) { return top.LockTop || top.isJump; });
}

std::vector<std::shared_ptr<Top>> TopSpawner::CoversInScanOrder() const {
    return Covers();  // a copy: the callers' rules may take covers out of the grid as they go
}

// Every write of the grid stamps its column with a value no other write gave, so equal stamps
// in every column mean the grid holds what the last walk saw.
const std::vector<std::shared_ptr<Top>>& TopSpawner::Covers() const {
    const int width = TopObjArray.Width();
    // The stamps are per column, so a changed height is compared separately; its start value of -1
    // forces a walk on the first call.
    bool same =
        coversHeight_ == TopObjArray.Height() && coverStamps_.size() == static_cast<size_t>(width);
    for (int col = 0; same && col < width; ++col)
        same = coverStamps_[static_cast<size_t>(col)] == TopObjArray.ColumnStamp(col);
    if (same) return covers_;
    covers_.clear();
    coverStamps_.resize(static_cast<size_t>(width));
    coversHeight_ = TopObjArray.Height();
    for (int col = 0; col < width; ++col) {
        coverStamps_[static_cast<size_t>(col)] = TopObjArray.ColumnStamp(col);
        for (int row = 0; row < TopObjArray.Height(); ++row) {
            if (const auto& top = TopObjArray.At(row, col)) covers_.push_back(top);
        }
    }
    return covers_;
}

void TopSpawner::RefreshColumns() {
    const int width = TopObjArray.Width();
    lowestDoorExit_.assign(static_cast<size_t>(width), -1);
    lowestHolding_.assign(static_cast<size_t>(width), -1);
    for (int col = 0; col < width; ++col) {
        int& exit = lowestDoorExit_[static_cast<size_t>(col)];
        int& holding = lowestHolding_[static_cast<size_t>(col)];
        // Rows count up from the bottom, so the first hit is the lowest, and the scan stops once
        // both are found. A holding cover at row 2 below an "O" at row 5 gives holding 2 and exit
        // 5; one cover can also fill both.
        for (int row = 0; row < TopObjArray.Height() && (exit < 0 || holding < 0); ++row) {
            const Top* top = TopObjArray.At(row, col).get();
            if (top == nullptr) continue;
            if (exit < 0 && top->Key == "O") exit = row;
            if (holding < 0 && !top->downmove) holding = row;
        }
    }
}

bool TopSpawner::CheckLock(int row, int col) const {
    if (!TopObjArray.Contains(row, col)) return true;
    const auto& top = TopObjArray.At(row, col);
    if (top == nullptr) return false;
    return DataManager::Get().tables.dDataGameTop.Flag(top->Key, "shuffle");
}

namespace {
// Lives as long as the program, so the lookups below can return a reference even when there is no
// cover.
const std::string kNoCover;
}  // namespace

// The reference points into the cover's record: copy the key if it is needed after that cover is
// taken away.
const std::string& TopSpawner::KeyAt(int row, int col) const {
    const auto& top = TopObjArray.At(row, col);
    return top == nullptr ? kNoCover : top->Key;
}

const std::string& CoverAt(int row, int col) {
    return TopSpawner::spawn == nullptr ? kNoCover : TopSpawner::spawn->KeyAt(row, col);
}

}  // namespace bonbon
