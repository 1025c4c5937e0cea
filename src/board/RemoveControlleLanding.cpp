// The landing pass of the matcher: the board pass after a piece lands, worked out over what can
// have changed since the last pass instead of over every cell.
//
// A group the last pass looked at and left alone does the same again as long as none of its
// pieces, their neighbours or the cells along their lines changed, and a group the last pass
// matched holds pieces that are no longer at rest. So the pass starts from the cells noted since
// (arrivals) and the cells of pieces that were not at rest or had a rule of their own when last
// looked at, takes their neighbours and the runs of their colour along their row and column,
// and closes that over the groups of resting pieces joined to them. Inside that region it visits
// cells in the whole pass's order, so groups, specials and the draws of what they set off come
// in the same order. Where what it did can reach past the region (a special set off while
// grouping, a piece with its own removal rule), the rest of the pass is the whole board's.
#include <algorithm>

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/RemoveControlle.h"
#include "board/RemoveControlleScan.h"
#include "board/TopSpawner.h"

namespace bonbon {

bool RemoveControlle::Unsettled(const CandyObj& piece) {
    const Candy& c = piece.candy;
    return c.State != CandyState::NONE || c.isShake || c.isProtect || c.isChangeC ||
           !piece.specialtype.empty();
}

void RemoveControlle::NoteChanged(int row, int col) {
    if (row < 0 || col < 0 || row >= readHeight_ || col >= readWidth_ ||
        isNoted_.size() != board_.size()) {
        wholeNext_ = true;  // the board is not known yet
        return;
    }
    const auto at = static_cast<size_t>(row * readWidth_ + col);
    if (isNoted_[at] != 0) return;
    isNoted_[at] = 1;
    noted_.push_back(at);
}

RemoveControlle::Watched RemoveControlle::Snapshot(size_t at, const CandyObj& piece) const {
    const Candy& c = piece.candy;
    const int row = static_cast<int>(at) / readWidth_;
    const int col = static_cast<int>(at) % readWidth_;
    return {at,          row,         col,       &piece,      c.State,
            c.skillType, c.CandyType, c.isShake, c.isProtect, c.isChangeC};
}

bool RemoveControlle::StillAsWatched(const Watched& seen) const {
    const CandyObj* piece = CandySpawner::spawn->CandyObjArray.At(seen.row, seen.col).Get();
    // A piece with a rule of its own may change what lies around it at any time.
    if (piece != seen.piece || !piece->specialtype.empty()) return false;
    const Candy& now = piece->candy;
    return now.State == seen.state && now.skillType == seen.skill && now.CandyType == seen.colour &&
           now.isShake == seen.shake && now.isProtect == seen.protect &&
           now.isChangeC == seen.partner;
}

void RemoveControlle::Watch(size_t at, const CandyObj& piece) {
    if (isWatched_[at] != 0) return;
    isWatched_[at] = 1;
    watched_.push_back(Snapshot(at, piece));
}

void RemoveControlle::SeedFromWatched() {
    // Only a watched piece that changed since it was watched can make its groups end otherwise;
    // the rest stay watched as they are.
    size_t kept = 0;
    for (const Watched& seen : watched_) {
        if (StillAsWatched(seen)) {
            watched_[kept++] = seen;
            continue;
        }
        isWatched_[seen.at] = 0;
        NoteChanged(seen.row, seen.col);
    }
    watched_.resize(kept);
}

void RemoveControlle::KeepUnsettled() {
    if (isNoted_.size() != board_.size()) {
        isNoted_.assign(board_.size(), 0);
        isWatched_.assign(board_.size(), 0);
        readStamps_.assign(board_.size(), 0);
        regionStamps_.assign(board_.size(), 0);
        stamp_ = 0;
    }
    for (size_t at : noted_)
        isNoted_[at] = 0;
    noted_.clear();
    for (const Watched& seen : watched_)
        isWatched_[seen.at] = 0;
    watched_.clear();
    wholeNext_ = false;
    ForEachPiece([this](CandyObj* piece) {
        if (Unsettled(*piece)) {
            Watch(static_cast<size_t>(piece->candy.row * readWidth_ + piece->candy.col), *piece);
        }
    });
}

const RemoveControlle::ReadCell& RemoveControlle::Fresh(int row, int col) {
    const auto at = static_cast<size_t>(row * readWidth_ + col);
    if (local_ && readStamps_[at] != stamp_) {
        ReadCellAt(row, col);
        readStamps_[at] = stamp_;
    }
    return board_[at];
}

void RemoveControlle::AddToRegion(size_t at, std::vector<size_t>& todo) {
    if (regionStamps_[at] == stamp_) return;
    regionStamps_[at] = stamp_;
    todo.push_back(at);
}

void RemoveControlle::GrowRegion(const std::vector<size_t>& seeds) {
    region_.clear();
    std::vector<size_t>& todo = todo_;
    todo.clear();
    const int dr[4] = {-1, 1, 0, 0};
    const int dc[4] = {0, 0, -1, 1};
    for (size_t at : seeds) {
        const int r = static_cast<int>(at) / readWidth_;
        const int c = static_cast<int>(at) % readWidth_;
        AddToRegion(at, todo);
        const ReadCell& seed = Fresh(r, c);
        for (int d = 0; d < 4; ++d) {
            // The neighbour, then the run of the seed's colour beyond it: lines through the
            // seed's cell may have grown or lost a piece.
            for (int k = 1;; ++k) {
                const int nr = r + dr[d] * k;
                const int nc = c + dc[d] * k;
                if (nr < 0 || nc < 0 || nr >= readHeight_ || nc >= readWidth_) break;
                const ReadCell& next = Fresh(nr, nc);
                AddToRegion(static_cast<size_t>(nr * readWidth_ + nc), todo);
                if (seed.piece == nullptr || !next.steppable || next.colour != seed.colour) break;
            }
        }
    }
    // Closes over the groups: a resting piece joined to a region cell in either direction.
    auto resting = [](const ReadCell& cell) {
        return cell.piece != nullptr && !cell.blocked && cell.piece->candy.State == CandyState::NONE;
    };
    while (!todo.empty()) {
        const size_t at = todo.back();
        todo.pop_back();
        region_.push_back(at);
        const int r = static_cast<int>(at) / readWidth_;
        const int c = static_cast<int>(at) % readWidth_;
        ReadCell& read = board_[at];
        Fresh(r, c);
        read.ground = 0;
        for (int d = 0; d < 4; ++d) {
            const int nr = r + dr[d];
            const int nc = c + dc[d];
            if (nr < 0 || nc < 0 || nr >= readHeight_ || nc >= readWidth_) continue;
            const ReadCell& next = Fresh(nr, nc);
            if (read.colour != next.colour) continue;
            const bool towards = read.piece != nullptr && next.joinable;
            if (towards) read.ground |= static_cast<unsigned char>(1u << d);
            const bool back = next.piece != nullptr && read.joinable;
            if ((towards || back) && resting(read) && resting(next)) {
                AddToRegion(static_cast<size_t>(nr * readWidth_ + nc), todo);
            }
        }
    }
    // The whole pass's order: columns from 0 rightwards, rows upwards. Sorted as plain pass
    // positions (unique per cell), which costs far less than comparing cells by column and row.
    const auto height = static_cast<size_t>(readHeight_);
    const auto width = static_cast<size_t>(readWidth_);
    for (size_t& at : region_)
        at = (at % width) * height + at / width;
    std::sort(region_.begin(), region_.end());
    for (size_t& k : region_)
        k = (k % height) * width + k / height;
}

void RemoveControlle::CheckLanded() {
    if (isChange) return;
    const CandySpawner* spawner = CandySpawner::spawn;
    const bool known = spawner != nullptr && spawner->CandyObjArray.Height() == readHeight_ &&
                       spawner->CandyObjArray.Width() == readWidth_ &&
                       isNoted_.size() == board_.size() && !board_.empty();
    if (wholeNext_ || !known) {
        Check();
        return;
    }
    ++stamp_;
    local_ = true;
    reread_ = false;
    SeedFromWatched();
    // Notes made while this pass runs belong to the next one.
    seeds_.swap(noted_);
    noted_.clear();
    for (size_t at : seeds_)
        isNoted_[at] = 0;
    GrowRegion(seeds_);
    PassOverRegion();
    local_ = false;
}

void RemoveControlle::PassOverRegion() {
    const auto cells = static_cast<size_t>(readHeight_) * static_cast<size_t>(readWidth_);
    const auto height = static_cast<size_t>(readHeight_);
    const auto width = static_cast<size_t>(readWidth_);
    // Pass order of a read cell, to go on over the whole board from where the region ended.
    auto order = [&](size_t at) { return (at % width) * height + at / width; };
    auto cellOf = [&](size_t k) { return (k % height) * width + k / height; };
    auto grid = [&](size_t at) { return CandySpawner::spawn->CandyObjArray.At(
                                            static_cast<int>(at / width), static_cast<int>(at % width))
                                     .Get(); };

    size_t next = 0;  // pass order from which the whole board is walked, once the region is left
    bool whole = false;
    for (size_t at : region_) {
        if (board_[at].piece != nullptr && board_[at].ground != 0 && !isChange) {
            Resolve(board_[at].piece, at);
        }
        if (reread_) {  // a special went off: the rest of the board is read anew
            whole = true;
            next = order(at) + 1;
            break;
        }
    }
    if (whole) {
        for (size_t k = next; k < cells; ++k) {
            const size_t at = cellOf(k);
            if (board_[at].piece != nullptr && board_[at].ground != 0 && !isChange) {
                Resolve(board_[at].piece, at);
            }
        }
    }

    bool removed = false;
    auto remove = [&](CandyObj* piece) {
        if (piece == nullptr || isChange || !Decided(*piece)) return false;
        // A piece with a rule of its own may decide pieces anywhere as it goes (wheels).
        const bool own = !piece->specialtype.empty();
        const bool acted = Remove(piece);
        removed = acted || removed;
        return acted && own;
    };
    if (!whole) {
        for (size_t at : region_) {
            if (remove(grid(at))) {
                whole = true;
                next = order(at) + 1;
                break;
            }
        }
        if (whole) {
            for (size_t k = next; k < cells; ++k)
                remove(grid(cellOf(k)));
        }
    } else {
        ForEachPiece([&](CandyObj* piece) { remove(piece); });
    }
    BoardHooks::Current().playRemove(removed);
    if (whole) {
        ForEachPiece([this](CandyObj* piece) { return !isChange && piece->shouji(); });
    } else {
        for (size_t at : region_) {
            CandyObj* piece = grid(at);
            if (piece != nullptr && !isChange) piece->shouji();
        }
    }
    // A wall takes one hit per pass, whichever cells the pass visited.
    if (TopSpawner::spawn != nullptr) TopSpawner::spawn->ClearPassFlags();
    if (whole) {
        local_ = false;
        KeepUnsettled();
        return;
    }
    for (size_t at : region_) {
        const CandyObj* piece = grid(at);
        if (piece != nullptr && Unsettled(*piece)) Watch(at, *piece);
    }
}

}  // namespace bonbon
