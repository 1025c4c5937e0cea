// The neighbour hit of the matcher: a piece removed by a match hits the four cells around it,
// their pieces first, then their covers.
#include "board/BoardQueries.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/RemoveControlle.h"
#include "board/SkillController.h"
#include "board/TopObj.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"

namespace bonbon {
namespace {

constexpr OrientationType kAround[] = {OrientationType::Down, OrientationType::Up,
                                       OrientationType::Left, OrientationType::Right};

// A colour-locked piece (kinds 13-18) gives way only to a match of its colour: plain (1-6) or
// colour-changing (47-52).
bool OpensColourLock(int lockType, int matchedType) {
    // Kinds 13-18 map to colours 1-6 by subtracting 12, and the colour-changing kind of a colour
    // lies 46 above it: lock 15 gives colour 3, so a match of type 3 or 49 opens it.
    const int colour = lockType - 12;
    return matchedType == colour || matchedType == colour + 46;
}

// Acts only on a neighbour at rest that is unprotected and whose table record allows removal by
// effect. The record's type then picks the reaction; kinds without a case of their own are
// destroyed outright.
void HitNeighbour(CandyObj& N, const CandyObj& P, int matchedType) {
    const PieceRecord& record = DataManager::Get().tables.Piece(N.candy.Key);
    if (!record.removebyeffect || N.candy.isProtect || N.candy.State != CandyState::NONE) return;
    switch (record.type) {
        case 46:
            if (SkillController::spawn != nullptr) SkillController::spawn->qingPing(N);
            return;
        case 41:
            N.AddCandyFM(P.candy.Key);
            return;
        case 43:
            N.AddCandyFSQ();
            return;
        case 55:
        case 56:
        case 57:
            N.AddJNFSQ();
            return;
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
            // A match of another colour leaves the locked piece as it was.
            if (OpensColourLock(record.type, matchedType)) N.Destroy();
            return;
        default:
            N.Destroy();
    }
}

}  // namespace

// The removed piece's own record decides through effectround whether anything around it is hit,
// covers included. Its type is also what colour locks compare against.
void RemoveControlle::CheckCandyGroundRemove(CandyObj* obj) {
    if (obj == nullptr) return;
    const PieceRecord& own = DataManager::Get().tables.Piece(obj->candy.Key);
    if (!own.effectround) return;
    const BoardCell at{obj->candy.row, obj->candy.col};
    // All pieces are hit before any cover, hence two walks over the same four sides.
    for (OrientationType side : kAround) {
        const BoardCell next = GetOrientationTypePos(at, side);
        if (!HasCell(next.row, next.col)) continue;
        if (CandyObj* N = LivePieceAt(next.row, next.col)) HitNeighbour(*N, *obj, own.type);
    }
    // Without a cover spawner the piece hits above still stand.
    if (TopSpawner::spawn == nullptr) return;
    for (OrientationType side : kAround) {
        const BoardCell next = GetOrientationTypePos(at, side);
        if (!HasCell(next.row, next.col)) continue;
        TopObj::CheckByGroundRemove(TopSpawner::spawn->TopObjArray.At(next.row, next.col));
    }
}

}  // namespace bonbon
