// The special maker: which special a group's shape makes at a piece.
#include "board/CandyObj.h"
#include "board/RemoveControlle.h"
#include "board/RemoveControlleLines.h"
#include "engine/TextNumber.h"

namespace bonbon {

// Empty text is ruled out before any parsing, so a piece without a specialtype never counts here.
bool IsNeverLine(const CandyObj& piece) {
    return !piece.specialtype.empty() &&
           engine::ParseIntOr(piece.specialtype, 0, "GameObj specialtype") == 100;
}

SkillType RemoveControlle::checkSearchSkill(CandyObj* obj) const {
    const Candy& c = obj->candy;
    return SkillOfLines(obj, GetRow(*obj, c.row, c.col, c.CandyType),
                        GetCollumn(*obj, c.row, c.col, c.CandyType));
}

// The lists leave out obj itself, hence the + 1. With h = 4 the result is C_SKILL, with h = 2 and
// v = 2 it is T or L, and with h = 3 and v = 1 the total is 5 but neither five-piece case fits, so
// it falls through to V_SKILL.
SkillType RemoveControlle::SkillOfLines(const CandyObj* obj, const CandyList& H,
                                        const CandyList& V) {
    const Candy& c = obj->candy;
    bool neverLine = IsNeverLine(*obj);
    for (const CandyList* line : {&H, &V}) {
        for (const CandyObj* piece : *line) {
            // One piece in either line that is not at rest, or has isChangeC set, rules out a
            // special for the whole group.
            if (piece->candy.State != CandyState::NONE || piece->candy.isChangeC) {
                return SkillType::NONE;
            }
            neverLine = neverLine || IsNeverLine(*piece);
        }
    }
    if (neverLine) return SkillType::NONE;
    const int h = static_cast<int>(H.size());
    const int v = static_cast<int>(V.size());
    if (h + v + 1 >= 5) {
        if (h > 3 || v > 3) return SkillType::C_SKILL;
        if (h >= 2 && v >= 2) {
            auto holds = [](const CandyList& line, int row, int col) {
                for (const CandyObj* piece : line) {
                    if (piece->candy.row == row && piece->candy.col == col) return true;
                }
                return false;
            };
            // Neighbours on both sides within one line make a T. From (4,4), a row holding columns
            // 3 and 5 gives T; columns 5 and 6 with rows 5 and 6 form a corner, so L.
            const bool inColumn = holds(V, c.row + 1, c.col) && holds(V, c.row - 1, c.col);
            const bool inRow = holds(H, c.row, c.col - 1) && holds(H, c.row, c.col + 1);
            return inColumn || inRow ? SkillType::T_SKILL : SkillType::L_SKILL;
        }
    }
    if (h > 2) return SkillType::V_SKILL;
    if (v >= 3) return SkillType::H_SKILL;
    return SkillType::NONE;
}

}  // namespace bonbon
