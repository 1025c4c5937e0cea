// The move searches: which swap could the player make now? Each answers with a move record
// {cells that line up -> NONE, piece to drag -> direction} in board scan order (columns left to
// right, rows bottom to top), or nothing. They read the board through the cell questions of
// BoardQueries, so they work on the planned first deal as on live pieces, and change nothing.
// Called by the first deal (CheckStalemate), the stalemate check and the hint
// (StalemateCheck.h) and the shuffle's acceptance of a deal; the hint shows what they find.
#pragma once

#include <optional>

#include "core/OrientationType.h"

namespace bonbon {

// The plain search: the first swap that lines up three equal colours. With isLock one of the two
// lined-up pieces must be held by a cover (TopSpawner::CheckLock); with isTask the dragged
// piece's colour must still be wanted by the objectives; with bBarrier the move must be next to
// a piece that neighbouring matches remove (GameObj hintRemove). While the level is won the
// answer is the single entry (0, 0) -> NONE, which callers read as no move.
std::optional<MoveRecord> CheckStalemate(bool isLock = false, bool isTask = false,
                                         bool bBarrier = false);
// Two movable specials side by side: the pair of greatest summed weight (ties: the first).
std::optional<MoveRecord> CheckStalemateTipSkillToSkill_Precedence();
// The first colour bomb that has a free partner: {bomb -> direction, partner -> NONE}.
std::optional<MoveRecord> CheckSkillForCai();
// The line-up move whose three pieces carry the greatest summed special weight (above 0).
std::optional<MoveRecord> CheckStalemateTipReleaseSkill_Precedence();
// A move that makes a special: colour bomb, T, L, vertical four, horizontal four, in that order.
std::optional<MoveRecord> CheckStalemateTipCreateSkill_Precedence();

// The weight of a record: the sum of the SkillType numbers of the pieces on its cells.
int getWeightForData(const MoveRecord& record);

}  // namespace bonbon
