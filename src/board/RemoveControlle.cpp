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

void RemoveControlle::ReadBoard() {
    readHeight_ = 0;
    readWidth_ = 0;
    if (CandySpawner::spawn == nullptr) return;
    const CandySpawner& spawner = *CandySpawner::spawn;
    const auto& grid = spawner.CandyObjArray;
    readHeight_ = grid.Height();
    readWidth_ = grid.Width();
    const size_t cells = static_cast<size_t>(readHeight_) * static_cast<size_t>(readWidth_);
    board_.resize(cells);
    for (int row = 0; row < readHeight_; ++row) {
        for (int col = 0; col < readWidth_; ++col) {
            ReadCell& read = board_[static_cast<size_t>(row * readWidth_ + col)];
            read.piece = grid.At(row, col).Get();
            read.colour = read.piece != nullptr ? read.piece->candy.CandyType : 0;
            // While the first deal is planned a cell counts once something is planned on it.
            read.reachable =
                spawner.b_CandyObjArray ? CheckCandyNull(row, col, false) : HasCell(row, col);
        }
    }
}

CandyList RemoveControlle::GetCandyGround(CandyObj* obj) {
    ReadBoard();
    CandyList ground;
    VisitGround(obj, [&](CandyObj* piece) { ground.push_back(piece); });
    return ground;
}

void RemoveControlle::CheckCreateSkillAndRemove(CandyObj* obj) {
    Candy& start = obj->candy;
    if (start.State != CandyState::NONE || start.isCheck || start.isProtect) return;
    // A piece without an equal neighbour is a group of one: the cheap test goes first.
    bool alone = true;
    VisitGround(obj, [&](CandyObj*) { alone = false; });
    if (alone || !obj->Removable() || HasMatchBlockingCover(start.row, start.col)) return;
    // The group list is reused from pass to pass: passes run many times a second.
    CandyList& group = group_;
    group.assign(1, obj);
    for (size_t i = 0; i < group.size(); ++i) {
        VisitGround(group[i], [&](CandyObj* next) {
            if (FindObjByList(group, next) || next->candy.State != CandyState::NONE ||
                HasMatchBlockingCover(next->candy.row, next->candy.col)) {
                return;
            }
            next->candy.isCheck = true;
            group.push_back(next);
        });
    }
    if (group.size() < 3) return;
    for (const CandyObj* member : group) {
        if (member->candy.State != CandyState::NONE) return;
    }

    CandyObj* maker = nullptr;
    SkillType made = SkillType::NONE;
    // Each member's lines, walked once for the shape value and the removal.
    lines_.resize(group.size());
    for (size_t i = 0; i < group.size(); ++i) {
        const Candy& M = group[i]->candy;
        lines_[i].first = GetCollumn(*group[i], M.row, M.col, M.CandyType);
        lines_[i].second = GetRow(*group[i], M.row, M.col, M.CandyType);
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
    // Pass order is columns from 0 rightwards, rows upwards, over the board as last read.
    ReadBoard();
    for (int col = 0; col < readWidth_; ++col) {
        for (int row = 0; row < readHeight_; ++row) {
            CandyObj* piece = board_[static_cast<size_t>(row * readWidth_ + col)].piece;
            if (piece != nullptr && !isChange) CheckCreateSkillAndRemove(piece);
        }
    }
    bool removed = false;
    ForEachPiece([&](CandyObj* piece) {
        if (!isChange) removed = Remove(piece) || removed;
    });
    BoardHooks::Current().playRemove(removed);
    ForEachPiece([this](CandyObj* piece) {
        if (!isChange) piece->shouji();
    });
}

void RemoveControlle::CheckObj(CandyObj* mObj) {
    if (mObj == nullptr || DataManager::Get().board.isPanda) return;
    mObj->candy.State = CandyState::NONE;
    mObj->candy.isCheck = false;
    ReadBoard();
    CheckCreateSkillAndRemove(mObj);
    ForEachPiece([this](CandyObj* piece) { Remove(piece); });
}

}  // namespace bonbon
