/*
 * Turns the loaded level into the board's layers, with a grid each for floor cells, belts,
 * barriers and ice creams, and draws the frame around the playable area. GribInit sizes the grids
 * and fills them cell by cell, then collects the belt starts and sources. CornerInit takes its
 * extent from the cell grid, so it has to run after GribInit. Barriers enter through NewBarrier,
 * which also notifies the matcher. The spawner built last is the one reachable through `spawn`.
 */
#include "board/GribSpawner.h"

#include "board/BeltLine.h"
#include "board/BeltView.h"
#include "board/IceCreamObj.h"
#include "board/LayerView.h"
#include "board/LevelDocument.h"
#include "board/LevelManager.h"
#include "board/RemoveControlle.h"
#include "core/BoardRunState.h"
#include "core/DataManager.h"

namespace bonbon {
namespace {

constexpr float kHalf = kCandySzie / 2;  // half a cell
constexpr engine::Vec2 kCellPictureSize{kCandySzie, kCandySzie};
// Every frame picture is a cell square about its anchor grown by CORNER_REACH of
// tools/make_art.py (6 % of a cell) on every side, so a corner reaches past the middle of the
// edges it joins, where it may meet another corner, and the pieces overlap where they meet (the
// band is opaque: no seams). One size for all, so all are scaled alike and their edges line up.
constexpr engine::Vec2 kFramePictureSize{kCandySzie * 1.12f, kCandySzie * 1.12f};
// The width of the band outside the cell edges (FRAME_BAND of tools/make_art.py, in cells).
constexpr float kFrameBand = 0.14f * kCandySzie;
// Over the pieces, so one entering from above slides out from under the top band; under the
// effects.
constexpr int kFrameLayer = 10;

// Offset of a frame piece from its cell centre, by kind and side.
engine::Vec2 FrameOffset(CornerType kind, CornerDirectionType side, CornerABType half) {
    // The tables are indexed by the numeric value of `side`, so their order must follow the
    // enum's. Offsets have y growing upwards: entry 0 of OutSide, {-h, h}, is the cell's upper
    // left corner.
    const float h = kHalf;
    switch (kind) {
        case CornerType::Interior: {
            const engine::Vec2 kInterior[] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
            return kInterior[static_cast<int>(side)];
        }
        case CornerType::OutSide: {
            const engine::Vec2 kOutSide[] = {{-h, h}, {h, h}, {h, -h}, {-h, -h}};
            return kOutSide[static_cast<int>(side)];
        }
        // A straight edge is made of two halves, each centred a quarter cell from the middle of
        // the edge. On the top edge A sits at (-h/2, h) and B at (h/2, h); A is the left or lower
        // half, B the right or upper one.
        case CornerType::Line:
            if (half == CornerABType::A) {
                const engine::Vec2 kLineA[] = {
                    {-h, -h / 2}, {-h / 2, h}, {h, -h / 2}, {-h / 2, -h}};
                return kLineA[static_cast<int>(side)];
            } else {
                const engine::Vec2 kLineB[] = {{-h, h / 2}, {h / 2, h}, {h, h / 2}, {h / 2, -h}};
                return kLineB[static_cast<int>(side)];
            }
    }
    return {};
}

}  // namespace

// The newest spawner takes over `spawn`, even while an older one is still alive.
GribSpawner::GribSpawner(engine::Node* boardRoot) : boardRoot_(boardRoot) {
    spawn = this;
}

// Clears `spawn` only if it still points here, so destroying an older spawner does not unregister
// its successor.
GribSpawner::~GribSpawner() {
    if (spawn == this) spawn = nullptr;
}

// The two extents multiply to `shape`. Direction 1 puts the larger one first and any other value
// swaps them: shape 6 gives {3, 2} for direction 1 and {2, 3} otherwise. Shape 4 is square and
// ignores the direction; an unlisted shape counts as a single cell, {1, 1}.
std::pair<int, int> GribSpawner::GetPosList(int shape, int direction) {
    const bool one = direction == 1;
    switch (shape) {
        case 2:
            return one ? std::pair{2, 1} : std::pair{1, 2};
        case 4:
            return {2, 2};
        case 6:
            return one ? std::pair{3, 2} : std::pair{2, 3};
        case 8:
            return one ? std::pair{4, 2} : std::pair{2, 4};
        case 12:
            return one ? std::pair{4, 3} : std::pair{3, 4};
        default:
            return {1, 1};
    }
}

// Replaces the grids with fresh ones of the level's visible size, so entries from an earlier build
// do not carry over. The level's data must already be in LevelManager.
void GribSpawner::GribInit() {
    const LevelManager& level = LevelManager::Get();
    const GameTables& tables = DataManager::Get().tables;
    const int height = level.GribVisibleSize.height;
    const int width = level.GribVisibleSize.width;
    CellObjArray = Grid<std::shared_ptr<Cell>>(height, width);
    BeltArray = Grid<std::shared_ptr<Belt>>(height, width);
    BarrierArray = Grid<std::shared_ptr<Barrier>>(height, width);
    IceArray = Grid<std::shared_ptr<IceCream>>(height, width);
    FloorLetsGoArray = Grid<char>(height, width);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const std::string floorKey = LevelManager::GetSubKeyByID(level.sub.At(row, col));
            // A hole gets neither a Cell nor a node, so its CellObjArray entry stays null. Its
            // belt, barrier and ice entries are still read below.
            const bool hole = tables.dDataGameSub.Flag(floorKey, "isnull");
            FloorLetsGoArray.Set(row, col, tables.dDataGameSub.Flag(floorKey, "ismovedown"));
            if (!hole) {
                auto cell = std::make_shared<Cell>(Cell{floorKey, row, col, "", {}});
                engine::Node& node = CreateNode(boardRoot_);
                node.SetPosition(GetPositionByRowCol(row, col));
                node.SetSorting(layerview::kCellLayer, 0);
                node.SetPicture(
                    (row + col) % 2 == 0 ? "Pictures/cell/cell0" : "Pictures/cell/cell1",
                    kCellPictureSize);
                cell->node = node.GetHandle();
                CellObjArray.Set(row, col, std::move(cell));
            }
            const std::string& transferCell = level.transfer.At(row, col);
            const std::string transferKey = CellField(transferCell, 0);
            if (transferKey != "N") {
                auto belt = std::make_shared<Belt>(
                    Belt{transferKey, row, col, CellField(transferCell, 1), {}});
                layerview::ShowBelt(*this, *belt);
                BeltArray.Set(row, col, std::move(belt));
            }
            // Only the first field of the barrier entry is used here; "N" means the cell has none.
            const std::string barrierKey = CellField(level.barrier.At(row, col), 0);
            if (barrierKey != "N") NewBarrier(row, col, barrierKey);
            const std::string& iceCell = level.ice.At(row, col);
            const std::string iceKey = LevelManager::GetIceKeyByID(iceCell);
            // Ice is the last layer read, so this `continue` skips nothing else. A layer added
            // below it would be missed for each cell without ice of type "0".
            if (iceKey == "X" || LevelManager::GetIceTpyeByID(iceCell) != "0") continue;
            IceCreamObj::InitIceCream(*this, row, col, iceKey);
        }
    }
    BeltLineStartCells = BeltLineStarts(level.transfer, tables.dDataGameTransfer);
    SourceBeltCells.clear();
    // Columns are the outer loop, so sources are listed column by column, each from row 0 up. The
    // list is cleared first because it is appended to.
    for (int col = 0; col < width; ++col) {
        for (int row = 0; row < height; ++row) {
            const auto& belt = BeltArray.At(row, col);
            if (belt != nullptr && belt->role == "1") SourceBeltCells.emplace_back(row, col);
        }
    }
}

// A position outside the grid or a key the tables report as missing leaves the board unchanged.
// Otherwise the new barrier replaces whatever the cell held.
void GribSpawner::NewBarrier(int row, int col, const std::string& barrierkey) {
    if (!BarrierArray.Contains(row, col)) return;
    if (DataManager::Get().tables.IsMissingCode(barrierkey)) return;
    auto barrier = std::make_shared<Barrier>();
    barrier->Key = barrierkey;
    barrier->row = row;
    barrier->col = col;
    layerview::ShowBarrier(*this, *barrier);
    BarrierArray.Set(row, col, std::move(barrier));
    // Sent last, when the grid already holds the new barrier.
    RemoveControlle::NoteLayersChanged();
}

// Creates the node for one piece and records the piece in `frame`. The picture name is derived
// from the same record, so the two agree on kind, side and half.
void GribSpawner::AddFramePiece(int row, int col, CornerType kind, CornerDirectionType side,
                                CornerABType half) {
    engine::Vec2 at = GetPositionByRowCol(row, col) + FrameOffset(kind, side, half);
    FramePiece piece{kind, side, half, row, col, at.x, at.y};
    engine::Node& node = CreateNode(boardRoot_);
    node.SetPosition(at);
    node.SetPicture(FramePictureName(piece), kFramePictureSize);
    node.SetSorting(kFrameLayer, 0);
    frame.push_back(piece);
}

void GribSpawner::CornerInit() {
    frame.clear();
    using K = CornerType;
    using S = CornerDirectionType;
    using H = CornerABType;
    // Each present cell tests its eight neighbours and adds the pieces for its own edges and
    // corners. Two cells side by side with nothing around them get four OutSide corners and four
    // Line halves, two on top and two below.
    for (int y = 0; y < CellObjArray.Height(); ++y) {
        for (int x = 0; x < CellObjArray.Width(); ++x) {
            if (CheckSubNull(x, y)) continue;
            // E is true where the neighbour is empty, C where it is a cell; dx counts columns to
            // the right and dy rows upwards. CheckSubNull takes the column first, while
            // AddFramePiece takes the row first.
            auto E = [&](int dx, int dy) { return CheckSubNull(x + dx, y + dy); };
            auto C = [&](int dx, int dy) { return !CheckSubNull(x + dx, y + dy); };
            auto add = [&](bool rule, K kind, S side, H half) {
                if (rule) AddFramePiece(y, x, kind, side, half);
            };
            // An outer corner needs both adjoining sides and the diagonal between them empty. With
            // a cell on the diagonal, the Interior rules below place a piece at that point
            // instead.
            add(E(-1, 0) && E(0, 1) && E(-1, 1), K::OutSide, S::Left, H::A);
            add(E(1, 0) && E(0, 1) && E(1, 1), K::OutSide, S::Top, H::A);
            add(E(-1, 0) && E(0, -1) && E(-1, -1), K::OutSide, S::Bot, H::A);
            add(E(1, 0) && E(0, -1) && E(1, -1), K::OutSide, S::Right, H::A);
            // A half edge is drawn only where the outline runs straight on into the next cell:
            // that neighbour exists and the cells beyond both are empty. Where the outline turns,
            // a corner piece covers that half.
            add(C(1, 0) && E(0, 1) && E(1, 1), K::Line, S::Top, H::B);
            add(C(-1, 0) && E(-1, 1) && E(0, 1), K::Line, S::Top, H::A);
            add(C(1, 0) && E(0, -1) && E(1, -1), K::Line, S::Bot, H::B);
            add(C(-1, 0) && E(-1, -1) && E(0, -1), K::Line, S::Bot, H::A);
            add(C(0, 1) && E(-1, 0) && E(-1, 1), K::Line, S::Left, H::B);
            add(C(0, -1) && E(-1, -1) && E(-1, 0), K::Line, S::Left, H::A);
            add(C(0, 1) && E(1, 0) && E(1, 1), K::Line, S::Right, H::B);
            add(C(0, -1) && E(1, -1) && E(1, 0), K::Line, S::Right, H::A);
            // Inner corners are tested only from the cell beside the gap, not from the one above
            // or below it, so an ordinary notch corner gets one piece. Where two cells touch only
            // diagonally, both add a piece at the shared point.
            add(E(1, 0) && C(1, -1), K::Interior, S::Top, H::A);
            add(E(-1, 0) && C(-1, -1), K::Interior, S::Left, H::A);
            add(E(1, 0) && C(1, 1), K::Interior, S::Right, H::A);
            add(E(-1, 0) && C(-1, 1), K::Interior, S::Bot, H::A);
        }
    }
    // Refill pieces start above the top row: nothing of the board shows above the top band's
    // outer edge, and under the band the band itself hides them.
    int topRow = -1;
    // Rows run upwards, so the last row found with a cell is the highest, which may lie below the
    // top of the grid. With no cells topRow stays -1 and the clip is left alone.
    for (int y = 0; y < CellObjArray.Height(); ++y) {
        for (int x = 0; x < CellObjArray.Width(); ++x) {
            if (!CheckSubNull(x, y)) topRow = y;
        }
    }
    if (boardRoot_ != nullptr && topRow >= 0) {
        // The clip line lies 0.5 + 0.14 = 0.64 of a cell above the centre of the top row. Only y
        // is used, so column 0 will do even if it is a hole there.
        boardRoot_->SetClipAbove(GetPositionByRowCol(topRow, 0).y + kHalf + kFrameBand);
    }
}

// The enum's numeric value is part of the picture name, so renumbering the sides would change
// which pictures are requested. Side value 2 gives "Pictures/frame/OutSide2", or
// "Pictures/frame/LineB2" for the B half of a line; `half` matters only for lines.
std::string FramePictureName(const FramePiece& piece) {
    const std::string side = std::to_string(static_cast<int>(piece.side));
    switch (piece.kind) {
        case CornerType::Interior:
            return "Pictures/frame/Interior" + side;
        case CornerType::OutSide:
            return "Pictures/frame/OutSide" + side;
        case CornerType::Line:
            return std::string(piece.half == CornerABType::A ? "Pictures/frame/Line"
                                                             : "Pictures/frame/LineB") +
                   side;
    }
    return {};
}

}  // namespace bonbon
