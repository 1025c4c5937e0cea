#include "board/RemoveControlle.h"

#include "board/BoardHooks.h"
#include "board/BoardQueries.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/RemoveControlleLines.h"
#include "board/RemoveControlleScan.h"
#include "board/SkillController.h"
#include "board/SkillEffectView.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"

namespace bonbon {
namespace {

bool AllNeverLine(const CandyList& list) {
    for (const CandyObj* piece : list) {
        if (!IsNeverLine(*piece)) return false;
    }
    return true;
}

bool AnyMovingOrPartner(const CandyList& list) {
    for (const CandyObj* piece : list) {
        const CandyState s = piece->candy.State;
        if (s == CandyState::MOVE || s == CandyState::MOVING || piece->candy.isChangeC) return true;
    }
    return false;
}

bool LaysFloor(const CandyObj& M, const CandyList& V, const CandyList& H) {
    auto lays = [](const CandyObj& piece) {
        return SkillController::isCanLaying1(piece.candy.row, piece.candy.col);
    };
    bool laying = lays(M);
    for (const CandyList* line : {&V, &H}) {
        if (line->size() < 2) continue;
        for (const CandyObj* piece : *line)
            laying = laying || lays(*piece);
    }
    return laying;
}

}  // namespace

bool RemoveControlle::FindObjByList(const CandyList& list, const CandyObj* obj) {
    for (const CandyObj* piece : list) {
        if (piece->candy.row == obj->candy.row && piece->candy.col == obj->candy.col) return true;
    }
    return false;
}

bool RemoveControlle::ReadSize() {
    readHeight_ = 0;
    readWidth_ = 0;
    if (CandySpawner::spawn == nullptr) return false;
    const auto& grid = CandySpawner::spawn->CandyObjArray;
    readHeight_ = grid.Height();
    readWidth_ = grid.Width();
    board_.resize(static_cast<size_t>(readHeight_) * static_cast<size_t>(readWidth_));
    return true;
}

void RemoveControlle::ReadBoard() {
    if (!ReadSize()) return;
    const size_t width = static_cast<size_t>(readWidth_);
    for (int row = 0; row < readHeight_; ++row) {
        for (int col = 0; col < readWidth_; ++col) {
            const size_t at = static_cast<size_t>(row * readWidth_ + col);
            ReadCellAt(row, col);
            ReadCell& read = board_[at];
            // The equal neighbours, compared once here rather than at each visit of the pass:
            // the cells below and to the left are read already, and each pair is compared both
            // ways (a neighbour counts when it is joinable and of the piece's colour).
            auto pair = [&read](ReadCell& other, unsigned towardsOther, unsigned towardsThis) {
                if (read.colour != other.colour) return;
                if (read.piece != nullptr && other.joinable) read.ground |= towardsOther;
                if (other.piece != nullptr && read.joinable) other.ground |= towardsThis;
            };
            if (row > 0) pair(board_[at - width], ReadCell::kBelow, ReadCell::kAbove);
            if (col > 0) pair(board_[at - 1], ReadCell::kLeft, ReadCell::kRight);
        }
    }
    reread_ = true;
    local_ = false;  // every cell is as read now
}

size_t RemoveControlle::ReadIndexOf(const CandyObj* obj) const {
    const Candy& own = obj->candy;
    if (own.row < 0 || own.col < 0 || own.row >= readHeight_ || own.col >= readWidth_) {
        return kNotRead;
    }
    const auto at = static_cast<size_t>(own.row * readWidth_ + own.col);
    return board_[at].piece == obj && board_[at].colour == own.CandyType ? at : kNotRead;
}

bool RemoveControlle::MayLine(size_t at) {
    if (at == kNotRead) return true;  // not as read: its walks decide
    const ReadCell& read = board_[at];
    if (read.blocked) return false;  // its walks stay empty
    const int r = static_cast<int>(at) / readWidth_;
    const int c = static_cast<int>(at) % readWidth_;
    // Whether a walk could step on (row, col); whether the piece there can be matched is left to
    // the walk itself.
    auto steps = [&](int row, int col) {
        if (row < 0 || col < 0 || row >= readHeight_ || col >= readWidth_) return false;
        const ReadCell& next = Fresh(row, col);
        return next.steppable && next.colour == read.colour;
    };
    // Two steps along one side, or one step to each side, along the column or the row.
    auto line = [&](int dr, int dc) {
        const bool before = steps(r - dr, c - dc);
        const bool after = steps(r + dr, c + dc);
        return (before && (after || steps(r - 2 * dr, c - 2 * dc))) ||
               (after && steps(r + 2 * dr, c + 2 * dc));
    };
    return line(1, 0) || line(0, 1);
}

RemoveControlle::ReadCell* RemoveControlle::CellAt(int row, int col) {
    if (row < 0 || col < 0 || row >= readHeight_ || col >= readWidth_) return nullptr;
    return &board_[static_cast<size_t>(row * readWidth_ + col)];
}

bool RemoveControlle::BlockedAt(int row, int col) const {
    if (row < 0 || col < 0 || row >= readHeight_ || col >= readWidth_) {
        return HasMatchBlockingCover(row, col);
    }
    return board_[static_cast<size_t>(row * readWidth_ + col)].blocked;
}

void RemoveControlle::FillLines(const CandyObj& obj, CandyList& V, CandyList& H) {
    const Candy& M = obj.candy;
    V.clear();
    H.clear();
    if (BlockedAt(M.row, M.col)) return;
    // The walks start at obj's own cell and move away from it, so they never come back to it.
    auto step = [this, type = M.CandyType](int r, int c) -> CandyObj* {
        if (r < 0 || c < 0 || r >= readHeight_ || c >= readWidth_) return nullptr;
        const ReadCell& read = Fresh(r, c);
        if (!read.steppable || read.colour != type || !read.piece->Removable()) return nullptr;
        return read.piece;
    };
    FillLine(V, M.row, M.col, 1, 0, nullptr, step);
    FillLine(H, M.row, M.col, 0, -1, nullptr, step);
}

CandyList RemoveControlle::GetCandyGround(CandyObj* obj) {
    ReadBoard();
    CandyList ground;
    VisitGround(obj, ReadIndexOf(obj), [&](CandyObj* piece, size_t) { ground.push_back(piece); });
    return ground;
}

void RemoveControlle::CheckCreateSkillAndRemove(CandyObj* obj) {
    Resolve(obj, ReadIndexOf(obj));
}

void RemoveControlle::Resolve(CandyObj* obj, size_t at) {
    Candy& start = obj->candy;
    if (start.State != CandyState::NONE || start.isCheck || start.isProtect) return;
    // A piece without an equal neighbour is a group of one: the cheap test goes first.
    bool alone = true;
    VisitGround(obj, at, [&](CandyObj*, size_t) { alone = false; });
    if (alone || !obj->Removable() || BlockedAt(start.row, start.col)) return;
    // The group lists are reused from pass to pass: passes run many times a second.
    CandyList& group = group_;
    // A neighbour whose cell holds a member is not taken again. Members are marked in their
    // cells; the first one in the cell its record names (none outside the board).
    ReadCell* startCell = CellAt(start.row, start.col);
    group.assign(1, obj);
    groupCells_.assign(1, at);
    if (startCell != nullptr) startCell->grouped = true;
    for (size_t i = 0; i < group.size(); ++i) {
        VisitGround(group[i], groupCells_[i], [&](CandyObj* next, size_t cell) {
            ReadCell& read = board_[cell];
            if (read.grouped || next->candy.State != CandyState::NONE || read.blocked) return;
            next->candy.isCheck = true;
            group.push_back(next);
            groupCells_.push_back(cell);
            read.grouped = true;
        });
    }
    if (startCell != nullptr) startCell->grouped = false;
    for (size_t i = 1; i < groupCells_.size(); ++i)
        board_[groupCells_[i]].grouped = false;
    if (group.size() < 3) return;
    for (const CandyObj* member : group) {
        if (member->candy.State != CandyState::NONE) return;
    }
    // A group with no line of three (a bend) makes no special and removes nothing.
    bool lined = false;
    for (size_t i = 0; i < group.size() && !lined; ++i)
        lined = MayLine(groupCells_[i]);
    if (!lined) return;

    CandyObj* maker = nullptr;
    SkillType made = SkillType::NONE;
    // Each member's lines, walked once for the shape value and the removal, into lists kept
    // from group to group.
    if (lines_.size() < group.size()) lines_.resize(group.size());
    for (size_t i = 0; i < group.size(); ++i) {
        FillLines(*group[i], lines_[i].first, lines_[i].second);
    }
    for (size_t i = 0; i < group.size(); ++i) {
        CandyObj* member = group[i];
        const SkillType value = SkillOfLines(member, lines_[i].second, lines_[i].first);
        if (value > made) {
            made = value;
            maker = member;
        }
    }
    if (maker != nullptr) maker->candy.isProtect = true;

    for (size_t i = 0; i < group.size(); ++i) {
        CandyObj* member = group[i];
        Candy& M = member->candy;
        CandyList& V = lines_[i].first;
        CandyList& H = lines_[i].second;
        if (member != maker) {
            if (AnyMovingOrPartner(V)) V.clear();
            if (AnyMovingOrPartner(H)) H.clear();
        }
        if (M.isChangeC) {
            V.clear();
            H.clear();
        }
        if (IsNeverLine(*member)) {
            if (AllNeverLine(V)) V.clear();
            if (AllNeverLine(H)) H.clear();
        }
        if (V.size() < 2 && H.size() < 2) continue;  // joined only around a bend
        M.islaying = LaysFloor(*member, V, H);
        M.RemoveIndex = 0;
        if (member == maker || M.State == CandyState::REMOVING) continue;
        M.State = CandyState::REMOVE;
        if (M.skillType != SkillType::NONE) continue;
        // The middle piece of an exact line of three shows the line's score.
        bool middle = false;
        if (V.size() == 2) {
            middle = CheckScoreCandyGround(member, true);
        } else if (H.size() == 2) {
            middle = CheckScoreCandyGround(member, false);
        }
        if (middle) {
            M.isPostMergeCandy = true;
            M.imergeScore = 60;
        }
    }

    if (maker == nullptr) return;
    if (maker->candy.skillType != SkillType::NONE) {
        maker->RemoveSkill();
        ReadBoard();
    }
    maker->candy.isProtect = true;
    maker->candy.skillType = made;
    maker->candy.State = CandyState::CHANGE;
}

bool RemoveControlle::Decided(const CandyObj& piece) {
    return piece.candy.State == CandyState::REMOVE || piece.candy.State == CandyState::CHANGE;
}

bool RemoveControlle::Remove(CandyObj* mObj) {
    switch (mObj->candy.State) {
        case CandyState::REMOVE:
            mObj->Destroy();
            return true;
        case CandyState::CHANGE:
            mObj->isFly = false;
            if (mObj->candy.skillType == SkillType::C_SKILL) {
                BoardHooks::Current().SetChallenge("createcai", 1);
            }
            mObj->ChangeToSkill(mObj->candy.skillType, true, false, true);
            effects::Sparkle(mObj->candy.row, mObj->candy.col);
            return true;
        default:
            return false;
    }
}

void RemoveControlle::Check() {
    if (isChange) return;
    ReadBoard();
    Pass();
    KeepUnsettled();
}

bool RemoveControlle::Pass() {
    // Pass order is columns from 0 rightwards, rows upwards, over the board as last read. A
    // group of one returns at once from CheckCreateSkillAndRemove: the read already knows it.
    for (int col = 0; col < readWidth_; ++col) {
        for (int row = 0; row < readHeight_; ++row) {
            const auto at = static_cast<size_t>(row * readWidth_ + col);
            if (board_[at].piece != nullptr && board_[at].ground != 0 && !isChange) {
                Resolve(board_[at].piece, at);
            }
        }
    }
    // Grouping only flagged pieces (a special it set off was followed by a new read), so the
    // removals start from the read, and so do the cakes when no removal acted: the cascade
    // sound's report changes nothing on the board.
    bool asRead = true;
    bool removed = false;
    ForEachPieceAsRead(asRead, [&](CandyObj* piece) {
        if (isChange || !Decided(*piece)) return false;
        const bool acted = Remove(piece);
        removed = acted || removed;
        return acted;
    });
    BoardHooks::Current().playRemove(removed);
    ForEachPieceAsRead(asRead, [this](CandyObj* piece) { return !isChange && piece->shouji(); });
    if (TopSpawner::spawn != nullptr) TopSpawner::spawn->ClearPassFlags();
    return asRead;
}

void RemoveControlle::CheckObj(CandyObj* mObj) {
    if (mObj == nullptr || DataManager::Get().board.isPanda) return;
    wholeNext_ = true;  // a swap moved two pieces the landing passes know nothing of
    mObj->candy.State = CandyState::NONE;
    mObj->candy.isCheck = false;
    ReadBoard();
    CheckCreateSkillAndRemove(mObj);
    bool asRead = true;
    ForEachPieceAsRead(asRead,
                       [this](CandyObj* piece) { return Decided(*piece) && Remove(piece); });
    if (TopSpawner::spawn != nullptr) TopSpawner::spawn->ClearPassFlags();
}

}  // namespace bonbon
