// The board's own actions: once after every player move (fleas, jelly, machines, colour-changing
// candies) and the chain release, asked whenever the board is at rest.
#include <algorithm>
#include <vector>

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GameLogic.h"
#include "board/RemoveControlle.h"
#include "board/RemoveControlleScan.h"
#include "board/TopObj.h"
#include "board/TopSpawner.h"

namespace bonbon {
namespace {

using ChainCell = std::pair<int, int>;

// The two cells a two-way chain segment joins, or the one a one-way segment points at (second
// equal to the first); false for any other key.
bool SegmentEnds(const std::string& key, int row, int col, ChainCell& a, ChainCell& b,
                 bool& twoWay) {
    // Rows grow upwards, so below is row - 1. Ends may lie off the board; the caller tests them.
    const ChainCell below{row - 1, col}, above{row + 1, col}, left{row, col - 1},
        right{row, col + 1};
    struct Joint {
        const char* key;
        ChainCell a, b;
        bool twoWay;
    };
    const Joint joints[] = {
        {"bgs1", below, right, true},  {"bgs2", below, left, true}, {"bgs3", above, right, true},
        {"bgs4", above, left, true},   {"bgs9", left, right, true}, {"bgs10", above, below, true},
        {"bgs5", right, right, false}, {"bgs6", left, left, false}, {"bgs7", above, above, false},
        {"bgs8", below, below, false},
    };
    for (const Joint& joint : joints) {
        if (key != joint.key) continue;
        a = joint.a;
        b = joint.b;
        twoWay = joint.twoWay;
        return true;
    }
    // The outputs stay untouched for an unknown key, so callers must test the result before
    // reading them.
    return false;
}

bool IsChainEnd(const ChainCell& cell) {
    return CoverAt(cell.first, cell.second) == "topZ";
}

bool IsChainLock(const ChainCell& cell) {
    const std::string& cover = CoverAt(cell.first, cell.second);
    return cover == "bgdj1" || cover == "bgdj2" || cover == "bgdj3";
}

// The cells of the chain that starts at `start`, in walking order.
std::vector<ChainCell> WalkChain(const ChainCell& start) {
    // The list is both result and work queue: each cell's piece may append the next one, and the
    // walk ends when nothing is added. Refusing cells already listed keeps it from turning back or
    // circling.
    std::vector<ChainCell> chain{start};
    auto has = [&](const ChainCell& cell) {
        return LivePieceAt(cell.first, cell.second) != nullptr &&
               std::find(chain.begin(), chain.end(), cell) == chain.end();
    };
    for (size_t i = 0; i < chain.size(); ++i) {
        // Copied, not referenced, because the push_back calls below may reallocate the vector.
        const auto [row, col] = chain[i];
        const CandyObj* piece = LivePieceAt(row, col);
        ChainCell a, b;
        bool twoWay = false;
        if (piece == nullptr || !SegmentEnds(piece->candy.Key, row, col, a, b, twoWay)) continue;
        if (!twoWay) {
            if (has(a)) chain.push_back(a);
        } else if (i == 0) {
            // A two-way start is left by the side facing away from its "topZ" neighbour. Example:
            // "bgs1" at (3,3) joins (2,3) and (3,4); with "topZ" on (2,3) the walk goes to (3,4),
            // where "bgs9" joins (3,3), already listed, and (3,5), which comes next. With no
            // "topZ" beside it, the chain is the start alone. These pushes skip has(), so a listed
            // cell may hold no live piece.
            if (IsChainEnd(a)) chain.push_back(b);
            if (IsChainEnd(b)) chain.push_back(a);
        } else if (has(a)) {
            chain.push_back(a);
            if (IsChainEnd(a)) break;
        } else if (has(b)) {
            chain.push_back(b);
            if (IsChainEnd(b)) break;
        }
    }
    return chain;
}

}  // namespace

void RemoveControlle::CheckHuaSuo(int row, int col) {
    if (LivePieceAt(row, col) == nullptr) return;
    // The whole chain is collected before anything is removed, since the walk reads the very
    // pieces and covers that the loop below takes away.
    const std::vector<ChainCell> chain = WalkChain({row, col});
    // One lock on any listed cell, the start included, keeps the entire chain in place.
    if (std::any_of(chain.begin(), chain.end(), IsChainLock)) return;
    for (const auto& [r, c] : chain) {
        if (TopSpawner::spawn != nullptr) {
            const std::shared_ptr<Top> top = TopSpawner::spawn->TopObjArray.At(r, c);
            if (top != nullptr && (top->Key == "topQ" || top->Key == "topZ")) {
                // Reported before Take, while the cover is still in the grid; other covers on the
                // chain stay.
                GameLogic::removeObj(ObjType::TOP, nullptr, 0, top->Key, r, c);
                TopSpawner::spawn->Take(top);
            }
        }
        // Looked up again here, as a listed cell may have no live piece.
        if (CandyObj* piece = LivePieceAt(r, c)) piece->Destroy();
    }
}

void RemoveControlle::ReleaseChains() {
    if (TopSpawner::spawn == nullptr) return;
    for (const std::shared_ptr<Top>& top : TopSpawner::spawn->CoversInScanOrder()) {
        if (top->Key == "topQ") CheckHuaSuo(top->row, top->col);
    }
}

void RemoveControlle::_checkAction() {
    BoardHooks::Current().ResetComboSound();
    if (TopSpawner::spawn != nullptr) {
        for (const std::shared_ptr<Top>& top : TopSpawner::spawn->CoversInScanOrder())
            TopObj::jump(top);
    }
    JellyGrows();
    // Fleas, jelly and colour changes act across the board once a move has settled.
    NoteLayersChanged();
    if (CandySpawner::spawn == nullptr) return;
    // Gathered first and recoloured afterwards, so no piece changes while the grid is being
    // walked.
    std::vector<CandyObj*> changing;
    ForEachPiece([&](CandyObj* piece) {
        if (piece->specialtype == "300") changing.push_back(piece);
    });
    for (CandyObj* piece : changing) {
        piece->issuoding = false;
        piece->ChangeColorCandy();
    }
}

}  // namespace bonbon
