/*
 * Answers the questions the special effects ask before they touch a cell: in which colour they
 * act, whether the piece may be taken and whether floor may be laid there. The answers come from
 * the live boards of pieces, covers and barriers plus the data tables. The tests leave the board
 * as it is, except SweepTakes, which passes a refused hit on to the cell's cover. Taking a piece
 * then sets its state and returns the points, which the effect adds up and shows as one number.
 */
#include "board/SkillController.h"

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/TopObj.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"

namespace bonbon {

int SkillController::EffectColour(int candyType) {
    if (candyType != 100) return candyType;
    return CandySpawner::spawn != nullptr ? CandySpawner::spawn->GetRandType() : -1;
}

int SkillController::EffectColourAt(int row, int col, int candyType) {
    if (candyType == -1) {
        const CandyObj* origin = LivePieceAt(row, col);
        candyType = origin != nullptr ? origin->candy.CandyType : 1;
    }
    // Resolved last, so a colour of 100 read from the origin piece is replaced by a plain one as
    // well.
    return EffectColour(candyType);
}

bool SkillController::CheckRemove(int row, int col) {
    if (CandySpawner::spawn == nullptr) return false;
    const CandyObj* piece = CandySpawner::spawn->PieceAt(row, col);
    if (piece == nullptr || piece->candy.isProtect) return false;
    // Pieces already on their way out or changing are refused whatever the table says. A MOVING
    // piece falls to the default case and can still be hit, so effects that need a piece at rest
    // test State themselves.
    switch (piece->candy.State) {
        case CandyState::CHANGE:
        case CandyState::REMOVE:
        case CandyState::REMOVING:
        case CandyState::REMOVEEND:
        case CandyState::WAIT:
        case CandyState::WAITREMOVE:
            return false;
        default:
            return DataManager::Get().tables.dDataGameObj.Flag(piece->candy.Key, "removebyskill");
    }
}

bool SkillController::SweepTakes(int row, int col) {
    if (CheckRemove(row, col)) return true;
    if (TopSpawner::spawn != nullptr) {
        TopObj::RemoveTopBySuo(TopSpawner::spawn->TopObjArray.At(row, col));
    }
    return false;
}

bool SkillController::isCanLaying(int row, int col) {
    const CandyObj* piece = LivePieceAt(row, col);
    if (piece == nullptr || piece->candy.CandyType >= 7) return false;
    const std::string cover = TopSpawner::spawn ? TopSpawner::spawn->KeyAt(row, col) : "";
    return cover.empty() || DataManager::Get().tables.dDataGameTop.Flag(cover, "downremove");
}

bool SkillController::isCanLaying1(int row, int col) {
    const CandyObj* piece = LivePieceAt(row, col);
    if (piece == nullptr || piece->candy.CandyType > 6 || GribSpawner::spawn == nullptr) {
        return false;
    }
    const auto& barrier = GribSpawner::spawn->BarrierArray.At(row, col);
    return barrier != nullptr && barrier->Key == "PDB";
}

int SkillController::TakeBySkill(CandyObj& piece, int colour) {
    Candy& c = piece.candy;
    // This comes before the protection test, so a protected colour bomb takes the effect's colour
    // too, although it stays and earns 0.
    if (c.skillType == SkillType::C_SKILL) c.CandyType = colour;
    if (c.isProtect) {
        c.RemoveIndex = 0;
        return 0;
    }
    c.State = CandyState::NONE;
    Hit(piece, colour);
    return iSkillKillCandy;
}

// A colour outside 1 to 6, such as -1 or 100, is shown as colour 1; a total of 0 shows nothing.
void SkillController::ShowScore(int row, int col, int total, int colour) {
    if (total < 1) return;
    // The effect's own addition of its total is the pop-up's first one: the total counts twice
    // in all, once now and once as the number shows.
    BoardHooks::Current().CreateScoreBubble(row, col, total,
                                            colour >= 1 && colour <= 6 ? colour : 1);
}

}  // namespace bonbon
