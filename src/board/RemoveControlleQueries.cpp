// The matcher's board queries. Every question about a position outside the board, or without a
// cell there, answers false (or a fresh colour), so callers never check bounds themselves.
#include "board/BoardQueries.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/RemoveControlle.h"
#include "board/TopSpawner.h"

namespace bonbon {

bool RemoveControlle::CheckCandyNull(int x, int y, bool isCandy) {
    return ::bonbon::CheckCandyNull(x, y, isCandy);
}

bool RemoveControlle::CheckTopNull(int x, int y, bool isCandy) {
    (void)isCandy;  // a cover is there or not, for a piece and an empty cell alike
    return HasCell(x, y) && !CoverAt(x, y).empty();
}

bool RemoveControlle::CheckCanJelly(int x, int y) {
    if (!HasCell(x, y)) return false;
    const CandyObj* piece = LivePieceAt(x, y);
    return piece != nullptr && piece->candy.skillType == SkillType::NONE && CoverAt(x, y).empty();
}

bool RemoveControlle::CheckScoreCandyGround(const CandyObj* obj, bool bFlag) {
    if (obj == nullptr || !HasCell(obj->candy.row, obj->candy.col)) return false;
    const int r = obj->candy.row;
    const int c = obj->candy.col;
    // While the first deal is planned a cell may count without a live piece on it.
    auto same = [&](int x, int y) {
        if (!CheckCandyNull(x, y, false)) return false;
        const CandyObj* piece = LivePieceAt(x, y);
        return piece != nullptr && piece->candy.CandyType == obj->candy.CandyType;
    };
    return bFlag ? same(r - 1, c) && same(r + 1, c) : same(r, c - 1) && same(r, c + 1);
}

int RemoveControlle::GetCandyType(int x, int y) {
    return ::bonbon::GetCandyType(x, y);
}

bool RemoveControlle::CheckThreeRemove() {
    if (GribSpawner::spawn == nullptr) return false;
    ResetCandyCounter();
    const int height = GribSpawner::spawn->CellObjArray.Height();
    const int width = GribSpawner::spawn->CellObjArray.Width();
    for (int c = 0; c < width; ++c) {
        for (int r = 0; r < height; ++r) {
            const int t = GetCandyType(r, c);
            if (t == kBlockedColour) continue;
            if ((t == GetCandyType(r, c + 1) && t == GetCandyType(r, c + 2)) ||
                (t == GetCandyType(r + 1, c) && t == GetCandyType(r + 2, c)) ||
                (t == GetCandyType(r + 1, c) && t == GetCandyType(r, c + 1))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace bonbon
