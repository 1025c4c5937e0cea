// The booster previews: while a booster is aimed, the cells it would take are highlighted. The
// board is held while aiming, so a highlight belongs to its cell, not to the piece that moves.
#include "board/BoosterView.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/LevelManager.h"
#include "board/SkillLevel.h"

namespace bonbon {
namespace {

// Exactly one character from A to F; an empty key, "G" or "A_B" is no colour letter.
bool ColourLetterKey(const std::string& key) {
    return key.size() == 1 && key[0] >= 'A' && key[0] <= 'F';
}

}  // namespace

// Works the same in both directions: aimed at "A" it takes "A" and "A_B", and aimed at "A_B" it
// takes "A_B" and "A". A key outside the colour letters, such as "X1", matches only itself.
bool DropperTakesKey(const std::string& aimed, const std::string& other) {
    if (aimed == other) return true;
    if (ColourLetterKey(aimed)) return other == aimed + "_B";
    return ColourLetterKey(other) && aimed == other + "_B";
}

void SkillLevel::ShowSkillTip(CandyObj& piece) { SetSkillTip(piece, true); }

void SkillLevel::HideSkillTip(CandyObj& piece) { SetSkillTip(piece, false); }

// The open booster's preview on the aimed piece; the shuffle and the cream have none.
void SkillLevel::SetSkillTip(CandyObj& piece, bool show) {
    switch (put_SkillType) {
        case Put_SkillType::skill_spoon:
            SetCellTip(piece.candy.row, piece.candy.col, show);
            break;
        case Put_SkillType::skill_dropper:
            ShowDropper(piece, show);
            break;
        case Put_SkillType::skill_brush:
            ShowBrush(piece.candy.row, piece.candy.col, show);
            break;
        default:
            break;
    }
}

// Uses the same walk as DropperFlyCandy, so the highlighted cells follow the rule by which the
// pieces are taken.
void SkillLevel::ShowDropper(const CandyObj& piece, bool show) {
    ForEachDropperTarget(piece.candy.Key, [&](CandyObj& taken) {
        SetCellTip(taken.candy.row, taken.candy.col, show);
    });
}

void SkillLevel::ShowBrush(int row, int col, bool show) {
    const Size size = LevelManager::Get().GribVisibleSize;
    auto mark = [&](int r, int c) {
        const CandyObj* piece = LivePieceAt(r, c);
        if (piece == nullptr) return;
        // These two kinds get no highlight, and one already showing on their cell is switched off
        // even when show is true.
        const bool untouched = piece->candy.Key == "FM" || piece->candy.Key == "QP";
        SetCellTip(r, c, show && !untouched);
    };
    for (int c = 0; c < size.width; ++c)
        mark(row, c);
    for (int r = 0; r < size.height; ++r)
        mark(r, col);
}

// The nodes are hidden, not removed, so the next preview can use them again.
void SkillLevel::HideAllSkillBg() {
    for (engine::Handle<engine::Node>& tip : cellTips_) {
        if (engine::Node* node = tip.Get()) node->SetVisible(false);
    }
}

bool SkillLevel::CellTipShown(int row, int col) const {
    // The column needs its own check: with a width of 9, row 0 and column 9 would give index 9,
    // which belongs to row 1, column 0. A row too high is caught by the size test below.
    if (tipsWidth_ <= 0 || row < 0 || col < 0 || col >= tipsWidth_) return false;
    const size_t at = static_cast<size_t>(row * tipsWidth_ + col);
    const engine::Node* node = at < cellTips_.size() ? cellTips_[at].Get() : nullptr;
    return node != nullptr && node->Visible();
}

void SkillLevel::SetCellTip(int row, int col, bool show) {
    const Size size = LevelManager::Get().GribVisibleSize;
    if (row < 0 || col < 0 || row >= size.height || col >= size.width) return;
    // The width is compared as well as the total, since a 6 by 9 and a 9 by 6 board both have 54
    // cells but number them differently.
    if (tipsWidth_ != size.width ||
        cellTips_.size() != static_cast<size_t>(size.width * size.height)) {
        cellTips_.assign(static_cast<size_t>(size.width * size.height), {});
        tipsWidth_ = size.width;
    }
    engine::Handle<engine::Node>& tip = cellTips_[static_cast<size_t>(row * size.width + col)];
    // Highlights are made on first show, so hiding a cell that never had one creates nothing.
    if (!tip && !show) return;
    if (!tip) tip = booster_view::CellTip(*this, boardRoot_, row, col);
    if (engine::Node* node = tip.Get()) node->SetVisible(show);
}

// Visits column by column from row 0 and calls visit at once for each match. The reference is good
// only during that call; to keep a piece longer, take its handle as DropperFlyCandy does.
void SkillLevel::ForEachDropperTarget(const std::string& key,
                                      const std::function<void(CandyObj&)>& visit) {
    const CandySpawner* spawner = CandySpawner::spawn;
    if (spawner == nullptr) return;
    const auto& grid = spawner->CandyObjArray;
    for (int col = 0; col < grid.Width(); ++col) {
        for (int row = 0; row < grid.Height(); ++row) {
            CandyObj* piece = grid.At(row, col).Get();
            if (piece == nullptr || !DropperTakesKey(key, piece->candy.Key)) continue;
            // A piece of this kind that is no plain colour any more ends its column.
            if (piece->candy.CandyType > 6) break;
            visit(*piece);
        }
    }
}

}  // namespace bonbon
