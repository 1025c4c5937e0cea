#include "board/DropController.h"

#include <set>

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/LevelManager.h"
#include "board/RemoveControlle.h"
#include "board/TopSpawner.h"
#include "board/Walls.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace bonbon {
namespace {

constexpr double kWatchSeconds = 0.01;  // the settle watcher looks every step
constexpr double kAfterMoveSeconds = 0.1;

int Height() {
    return LevelManager::Get().GribVisibleSize.height;
}
int Width() {
    return LevelManager::Get().GribVisibleSize.width;
}

const GameTables& Tables() {
    return DataManager::Get().tables;
}

// The floor of a cell lets pieces leave it downward (outside: no).
bool GroundLetsGo(int row, int col) {
    return GribSpawner::spawn != nullptr && GribSpawner::spawn->FloorLetsGo(row, col);
}

bool PieceFalls(const CandyObj& piece) {
    return piece.Falls();
}

// Floor, piece kind and cover let the content of the cell pass downward; `piece` is the cell's.
bool LetsPass(int row, int col, const CandyObj* piece) {
    if (!GroundLetsGo(row, col)) return false;
    if (piece != nullptr && !PieceFalls(*piece)) return false;
    const Top* cover = CoverRecordAt(row, col);
    return cover == nullptr || cover->downmove;
}

// The cell holds the exit "O" of a door.
bool IsDoorExit(int row, int col) {
    const Top* cover = CoverRecordAt(row, col);
    return cover != nullptr && cover->Key == "O";
}

bool HasDoorExit(int col) {
    if (TopSpawner::spawn == nullptr) return false;
    const int row = TopSpawner::spawn->LowestDoorExitRow(col);
    return row >= 0 && row < Height();
}

bool IsRemoving(CandyState state) {
    return state == CandyState::REMOVE || state == CandyState::REMOVING ||
           state == CandyState::REMOVEEND;
}

// The chute direction of a transfer cell: (rows, columns) per step, or none.
std::optional<std::pair<int, int>> ChuteStep(int row, int col) {
    if (GribSpawner::spawn == nullptr) return std::nullopt;
    const auto& belt = GribSpawner::spawn->BeltArray.At(row, col);
    if (belt == nullptr || Tables().dDataGameTransfer.Text(belt->Key, "function") != "1")
        return std::nullopt;
    if (belt->Key == "JU") return std::pair{1, 0};
    if (belt->Key == "JD") return std::pair{-1, 0};
    if (belt->Key == "JL") return std::pair{0, -1};
    if (belt->Key == "JR") return std::pair{0, 1};
    return std::nullopt;
}

}  // namespace

DropController::DropController() {
    Controlle = this;
}

DropController::~DropController() {
    if (Controlle == this) Controlle = nullptr;
}

bool DropController::isCanSupplement(int row, int col) const {
    return LetsPass(row, col, LivePieceAt(row, col));
}

bool DropController::isCanMove(int row, int col) const {
    const CandyObj* piece = LivePieceAt(row, col);
    if (piece != nullptr && (piece->candy.State != CandyState::NONE || piece->candy.isShake))
        return false;
    return LetsPass(row, col, piece);
}

DropController::ColumnLook DropController::ReadColumn(int col) const {
    ColumnLook look;
    const int height = Height();
    for (int row = 0; row < height; ++row) {
        const CandyObj* piece = LivePieceAt(row, col);
        if (piece == nullptr) {
            look.gap = look.gap || !isNullGrid(row, col);
        } else if (IsRemoving(piece->candy.State)) {
            look.removing = true;
            return look;
        }
    }
    return look;
}

bool DropController::isCanMove(bool isCheckMove) const {
    const int width = Width();
    const int height = Height();
    for (int col = 0; col < width; ++col) {
        for (int row = 0; row < height; ++row) {
            const CandyObj* piece = LivePieceAt(row, col);
            if (piece == nullptr) continue;
            const CandyState state = piece->candy.State;
            if (state == CandyState::MOVING || IsRemoving(state) || state == CandyState::WAIT)
                return false;
            if (isCheckMove && (state != CandyState::NONE || piece->candy.isShake)) return false;
        }
    }
    return true;
}

void DropController::DropAndSpawn() {
    isMove = true;
    GameLogic* logic = GameLogic::action;
    if (logic != nullptr && logic->mGameState != GameState::NONE) {
        isDropEnd = true;
        return;
    }
    if (BoardHooks::Current().isRestChange()) return;
    if (CandySpawner::spawn != nullptr) CandySpawner::spawn->ClearCandyDropObjArray();
    Drop(1);
    checkHui();
    if (logic != nullptr && logic->isUserMove) {
        settleWatch_ = StartRoutine(IEcheckUserMove());
        logic->isUserMove = false;
    }
    if (isUserTransfer) {
        nowUserTransfer = true;
        isMove = isCanMove(true);
        if (isMove) {
            isUserTransfer = false;
            StartRoutine(UserMoveAction());
            isMove = isCanMove(false);
        }
    }
    isDropEnd = true;
}

bool DropController::MovePending() const {
    // A swap accepted since the last gravity beat is pending too: the beat has yet to pick it
    // up. A shuffle started in that gap holds gravity, which holds the swap, for good.
    const GameLogic* logic = GameLogic::action;
    return (logic != nullptr && logic->isUserMove) || isUserTransfer || nowUserTransfer ||
           IsRoutineRunning(settleWatch_);
}

void DropController::Drop(int type) {
    if (CandySpawner::spawn == nullptr) return;
    const int width = Width();
    const int height = Height();
    // The falls and new pieces of a pass start no removal and end none, and a fall stays in its
    // column and keeps a gap in it, so one look at each column serves both loops; falls and new
    // pieces start only at a gap.
    columns_.resize(static_cast<size_t>(width));
    for (int col = 0; col < width; ++col)
        columns_[static_cast<size_t>(col)] = ReadColumn(col);
    const unsigned movesAtLook = crossMoves_;
    for (int col = 0; col < width; ++col) {
        const ColumnLook& look = columns_[static_cast<size_t>(col)];
        if (!look.removing && look.gap) FallInCol(col, type);
    }
    // AddNewCandyByCol's own fall pass over every column would find nothing to move here: a
    // fall pass leaves no piece it could still drop, and the pieces spawned meanwhile are
    // moving, which stops any later fall scan that reaches them.
    for (int col = 0; col < width; ++col) {
        const ColumnLook& look = columns_[static_cast<size_t>(col)];
        if (!look.removing && look.gap) SpawnIntoCol(col, type);
    }
    for (int col = 0; col < width; ++col) {
        // Doors pull only into an exit of the walked column (covers stay during a pass).
        if (!HasDoorExit(col)) continue;
        for (int row = 0; row < height; ++row) {
            if (LivePieceAt(row, col) != nullptr || isNullGrid(row, col)) continue;
            for (int r = row; r < height && isCanMove(r, col); ++r) {
                if (IsDoorExit(r, col)) {
                    Door(r, col);
                    break;
                }
            }
        }
    }
    // The diagonal pass would walk only from gaps: a column that had none and no removal at the
    // look still has none while no piece has left a column since.
    DiagonalFill(movesAtLook);
}

void DropController::fallExistingByCol(int col, int type) {
    if (!ReadColumn(col).removing) FallInCol(col, type);
}

void DropController::FallInCol(int col, int type) {
    const int height = Height();
    for (int row = 0; row < height; ++row) {
        if (LivePieceAt(row, col) != nullptr || isNullGrid(row, col)) continue;
        for (int r = row; r < height; ++r) {
            if (!isCanMove(r, col)) break;
            CandyObj* piece = LivePieceAt(r, col);
            if (piece == nullptr) {
                if (VClosed(r, col)) break;
                continue;
            }
            if (VClosed(r - 1, col)) break;
            if (piece->candy.State == CandyState::NONE) piece->DropTo(row, col, type, 1);
            break;
        }
    }
}

void DropController::AddNewCandyByCol(int col, int type) {
    if (ReadColumn(col).removing) return;
    for (int c = 0; c < Width(); ++c)
        fallExistingByCol(c, type);
    SpawnIntoCol(col, type);
}

void DropController::SpawnIntoCol(int col, int type) {
    const int height = Height();
    int index = 0;
    for (int row = 0; row < height; ++row) {
        if (LivePieceAt(row, col) != nullptr || isNullGrid(row, col)) continue;
        bool create = false;
        for (int r = row;; ++r) {
            if (r == height) {
                create = true;
                break;
            }
            if (!isCanMove(r, col) || IsDoorExit(r, col)) break;
            if (LivePieceAt(r, col) != nullptr) {
                create = true;
                break;
            }
            if (VClosed(r, col)) break;
        }
        if (create) CandySpawner::spawn->createAndDropObjByPoint(++index, row, col, type);
    }
}

void DropController::Door(int row, int col) {
    if (LivePieceAt(row, col) != nullptr || TopSpawner::spawn == nullptr) return;
    const auto& exit = TopSpawner::spawn->TopObjArray.At(row, col);
    if (exit == nullptr) return;
    for (int c = 0; c < Width(); ++c) {
        for (int r = 0; r < Height(); ++r) {
            CandyObj* piece = LivePieceAt(r, c);
            if (piece == nullptr || piece->candy.State != CandyState::NONE || !PieceFalls(*piece))
                continue;
            const auto& entrance = TopSpawner::spawn->TopObjArray.At(r, c);
            if (entrance == nullptr || entrance->Key != "I" || entrance->index != exit->index)
                continue;
            if (piece->candy.isShake) return;
            BoardHooks::Current().PlayDoorEffect(row, col, 2);
            BoardHooks::Current().PlayDoorEffect(r, c, 1);
            piece->DropTo(row, col, 5, 1);
            ++crossMoves_;
            fallExistingByCol(c, 1);
            return;
        }
    }
}

void DropController::DropFunctionMerge2() {
    DiagonalFill(std::nullopt);
}

bool DropController::HasCover(int col) {
    if (TopSpawner::spawn == nullptr) return false;
    const auto& covers = TopSpawner::spawn->TopObjArray;
    if (coverLooks_.size() != static_cast<size_t>(covers.Width())) {
        coverLooks_.assign(static_cast<size_t>(covers.Width()), {});
    }
    CoverLook& look = coverLooks_[static_cast<size_t>(col)];
    const uint64_t stamp = covers.ColumnStamp(col);
    if (!look.known || look.stamp != stamp) {
        look = {true, stamp, false};
        for (int row = 0; row < covers.Height() && !look.covered; ++row)
            look.covered = covers.At(row, col) != nullptr;
    }
    return look.covered;
}

DropController::ColumnStamps DropController::StampsOf(int col) const {
    return {CandySpawner::spawn->CandyObjArray.ColumnStamp(col),
            GribSpawner::spawn->CellObjArray.ColumnStamp(col),
            TopSpawner::spawn != nullptr ? TopSpawner::spawn->TopObjArray.ColumnStamp(col) : 0};
}

void DropController::DiagonalFill(std::optional<unsigned> movesAtLook) {
    const int width = Width();
    const int height = Height();
    // Every landing asks for this pass; most columns are full and stay so from one to the next.
    const bool stamped = CandySpawner::spawn != nullptr && GribSpawner::spawn != nullptr;
    if (walkIdle_.size() != static_cast<size_t>(width))
        walkIdle_.assign(static_cast<size_t>(width), {});
    for (int col = 0; col < width; ++col) {
        if (movesAtLook == crossMoves_) {
            const ColumnLook& look = columns_[static_cast<size_t>(col)];
            if (!look.removing && !look.gap) continue;
        }
        ColumnStamps& known = walkIdle_[static_cast<size_t>(col)];
        if (stamped && known.pieces != 0 && known == StampsOf(col)) continue;
        bool merged = false;
        // A column without covers has no cover to stop the walk and no wall inside it.
        const bool covered = HasCover(col);
        // Every walk from a gap is a pure read until it blocks. Once one reached the top, the
        // walks from the gaps above it cross the same cells, so only a gap whose own floor
        // holds can still block (at once), until a blocked walk has moved pieces.
        bool clearAbove = false;
        for (int row = 0; row < height; ++row) {
            if (clearAbove && GroundLetsGo(row, col)) continue;
            if (LivePieceAt(row, col) != nullptr || isNullGrid(row, col)) continue;
            int r = row;
            if (GroundLetsGo(row, col)) {
                for (; r < height; ++r) {
                    const CandyObj* piece = LivePieceAt(r, col);
                    if (isNullGrid(r, col) || (piece != nullptr && !PieceFalls(*piece))) break;
                    if (!covered) continue;
                    const Top* cover = CoverRecordAt(r, col);
                    if ((cover != nullptr && !cover->downremove) || VClosed(r - 1, col)) break;
                }
            }
            clearAbove = r == height;
            if (!clearAbove) {
                DropFunctionMerge(r, col);
                merged = true;
            }
        }
        if (stamped && !merged) known = StampsOf(col);
    }
    if (TopSpawner::spawn == nullptr) return;
    for (int col = 0; col < width; ++col) {
        const int row = TopSpawner::spawn->LowestHoldingRow(col);
        if (row >= 0 && row < height) DropFunctionMerge(row, col);
    }
}

void DropController::DropFunctionMerge(int row, int col) {
    auto& random = DataManager::Get().random;
    for (int r = row - 1; r >= 0; --r) {
        if (r >= Height() - 1 || !isCanMove(r, col)) return;
        bool moved = false;
        if (random.Range(0, 1000) < 500) {
            moved = moveDownL(r, col);
            moved = moveDownR(r, col) || moved;
        } else {
            moved = moveDownR(r, col);
            moved = moveDownL(r, col) || moved;
        }
        if (moved || LivePieceAt(r, col) != nullptr || isNullGrid(r, col)) return;
        if (ismovel(r, col) || ismover(r, col)) return;
    }
}

// `side` is -1 for the upper-left source, +1 for the upper-right one. The board edge is closed.
bool DropController::SideFeeds(int row, int col, int side) {
    const int source = col + side;
    if (source < 0 || source >= Width()) return false;
    const int left = side < 0 ? source : col;  // the left column of the two
    // Down then across: below the source, then the boundary between the columns at `row`.
    const bool downFirst = !VClosed(row, source) && !HClosed(row, left);
    // Across then down: between the columns one row up, then down into the target.
    const bool acrossFirst = !HClosed(row + 1, left) && !VClosed(row, col);
    return downFirst || acrossFirst;
}

bool DropController::SideSlide(int row, int col, int side) {
    if (isNullGrid(row, col) || LivePieceAt(row, col) != nullptr) return false;
    const int source = col + side;
    if (source < 0 || source >= Width() || !isCanMove(row + 1, source)) return false;
    if (!SideFeeds(row, col, side)) return false;
    CandyObj* piece = LivePieceAt(row + 1, source);
    if (piece == nullptr) return false;
    piece->candy.binclinedDrop = true;
    piece->DropTo(row, col, 2, side < 0 ? 2 : 1);
    ++crossMoves_;
    fallExistingByCol(source, 4);
    AddNewCandyByCol(source, 4);
    return true;
}

bool DropController::moveDownL(int row, int col) {
    return SideSlide(row, col, -1);
}
bool DropController::moveDownR(int row, int col) {
    return SideSlide(row, col, +1);
}

bool DropController::ismovel(int row, int col) {
    if (isNullGrid(row, col) || col - 1 < 0 || row + 1 >= Height()) return false;
    if (!SideFeeds(row, col, -1)) return false;
    return checkcanSupplement(row + 1, col - 1);
}

bool DropController::ismover(int row, int col) {
    if (isNullGrid(row, col) || col + 1 >= Width() || row + 1 >= Height()) return false;
    if (!SideFeeds(row, col, +1)) return false;
    return checkcanSupplement(row + 1, col + 1);
}

bool DropController::checkcanSupplement(int row, int col) const {
    if (!isCanSupplement(row, col)) return false;
    if (LivePieceAt(row, col) != nullptr) return true;
    if (isNullGrid(row, col)) return false;
    const int height = Height();
    int r = row;
    for (; r < height && isCanMove(r, col); ++r) {
        if (const CandyObj* piece = LivePieceAt(r, col))
            return piece->candy.State == CandyState::NONE;
        if (VClosed(r, col)) return false;
    }
    if (r < height && LivePieceAt(r, col) != nullptr) return false;
    for (r = row;; ++r) {
        if (r >= height) return true;
        if (const CandyObj* piece = LivePieceAt(r, col))
            return piece->candy.State != CandyState::MOVE;
        if (!isCanMove(r, col) || IsDoorExit(r, col)) return false;
    }
}

void DropController::checkHui() {
    if (GribSpawner::spawn == nullptr || CandySpawner::spawn == nullptr) return;
    const int width = Width();
    const int height = Height();
    for (const auto& [row, col] : GribSpawner::spawn->SourceBeltCells) {
        if (row >= height || col >= width || !ChuteStep(row, col) || isNullGrid(row, col)) continue;
        CandyObj* piece = LivePieceAt(row, col);
        if (piece == nullptr) {
            CandySpawner::spawn->createChuteCandy(row, col, row, col);
        } else if (piece->candy.State == CandyState::NONE) {
            checkHui(row, col);
        }
    }
}

void DropController::checkHui(int row, int col) {
    std::vector<std::pair<int, int>> chain;
    std::set<std::pair<int, int>> visited;
    std::pair<int, int> at{row, col};
    while (true) {
        chain.push_back(at);
        visited.insert(at);
        const auto step = ChuteStep(at.first, at.second);
        if (!step) break;
        const std::pair<int, int> next{at.first + step->first, at.second + step->second};
        if (isNullGrid(next.first, next.second) || !ChuteStep(next.first, next.second)) break;
        if (visited.contains(next)) {
            engine::LogOnce(
                "chute " + std::to_string(next.first) + "," + std::to_string(next.second),
                "chute without end at (" + std::to_string(next.first) + "," +
                    std::to_string(next.second) + ")");
            break;
        }
        at = next;
    }
    FillChute(chain);
}

// From the far end back to the source, every empty cell of the chain takes the nearest piece
// upstream, or a new one from just outside the source, which travels along the chain's cells.
void DropController::FillChute(const std::vector<std::pair<int, int>>& chain) {
    for (size_t i = chain.size(); i-- > 1;) {
        if (LivePieceAt(chain[i].first, chain[i].second) != nullptr) continue;
        size_t j = i;
        CandyObj* feeder = nullptr;
        while (j-- > 0) {
            feeder = LivePieceAt(chain[j].first, chain[j].second);
            if (feeder != nullptr) break;
        }
        size_t from = j + 1;
        if (feeder == nullptr) {
            // Nothing upstream: a new piece enters just outside the source and runs the whole
            // way now, rather than being made in the source and moved one cell a pass.
            const auto [sourceRow, sourceCol] = chain.front();
            const auto step = ChuteStep(sourceRow, sourceCol);
            feeder = CandySpawner::spawn->createChuteCandy(chain[i].first, chain[i].second,
                                                           sourceRow, sourceCol);
            if (feeder == nullptr || !step) return;
            if (engine::Node* node = feeder->GetNode()) {
                node->SetPosition(
                    GetPositionByRowCol(sourceRow - step->first, sourceCol - step->second));
            }
            from = 0;
        } else if (feeder->candy.State != CandyState::NONE || !PieceFalls(*feeder)) {
            return;
        }
        std::vector<engine::Vec2> waypoints;
        for (size_t k = from; k < i; ++k) {
            waypoints.push_back(GetPositionByRowCol(chain[k].first, chain[k].second));
        }
        feeder->DropTo5(chain[i].first, chain[i].second, std::move(waypoints));
    }
}

engine::Routine DropController::IEcheckUserMove() {
    auto quiet = [] {
        const CandySpawner* spawner = CandySpawner::spawn;
        if (spawner == nullptr) return true;
        const auto& grid = spawner->CandyObjArray;
        for (int row = 0; row < grid.Height(); ++row) {
            for (int col = 0; col < grid.Width(); ++col) {
                const CandyObj* piece = grid.At(row, col).Get();
                if (piece == nullptr) continue;
                const CandyState state = piece->candy.State;
                if (state == CandyState::MOVE || state == CandyState::MOVING || IsRemoving(state) ||
                    state == CandyState::WAIT || piece->candy.isShake)
                    return false;
            }
        }
        return true;
    };
    while (true) {
        if (quiet()) {
            Drop(1);
            co_await engine::WaitSeconds{kWatchSeconds};
            isUserTransfer = true;
            co_return;
        }
        co_await engine::WaitSeconds{kWatchSeconds};
    }
}

engine::Routine DropController::UserMoveAction() {
    auto idle = [this] {
        BoardHooks& hooks = BoardHooks::Current();
        return isCanMove(true) && hooks.isCanUseSkill(true) && !hooks.isWinFlag() &&
               !hooks.isRestChange();
    };
    co_await engine::WaitSeconds{kAfterMoveSeconds};
    while (!idle())
        co_await engine::WaitSeconds{kAfterMoveSeconds};
    if (RemoveControlle::Controlle != nullptr) RemoveControlle::Controlle->_checkAction();
    co_await engine::WaitSeconds{kAfterMoveSeconds};
    if (CandySpawner::spawn != nullptr) CandySpawner::spawn->ClearisQingpingList();
    while (!idle())
        co_await engine::WaitSeconds{kAfterMoveSeconds};
    co_await engine::WaitSeconds{0.001};
    useTransfer();
    nowUserTransfer = false;
    BoardHooks::Current().MoveSettled();
}

}  // namespace bonbon
