/*
 * Draws belts and multi-cell pieces as nodes and moves or shrinks those pictures later. The
 * records hold handles, not pointers, so later calls look the node up again and cope when it is
 * gone. Both slide functions take their target from the record, so its row and col must be updated
 * before the call.
 */
#include "board/BeltView.h"

#include "board/GribSpawner.h"
#include "board/LayerView.h"
#include "board/TopSpawner.h"
#include "core/BoardRunState.h"
#include "engine/Runtime.h"

namespace bonbon::layerview {
namespace {

constexpr engine::Vec2 kCellSize{kCandySzie, kCandySzie};
// On the floor's layer, over the cells: belts first, then the large pieces.
constexpr int kBeltOrder = 1;
constexpr int kIceOrder = 2;
// A buried piece's outline shows over its blockers.
constexpr int kIceRimOrder = 1;
constexpr double kCollectSeconds = 0.3;

void Slide(engine::SceneObject& owner, engine::Node& node, engine::Vec2 to, const BoardCell* from,
           float speed, std::function<void()> arrived) {
    // With a start cell the picture jumps there first, so a blocker or cover wrapping round a belt
    // slides in from outside instead of back across the board.
    if (from != nullptr) node.SetPosition(GetPositionByRowCol(from->row, from->col));
    // The time comes from the distance, which keeps the speed constant: 4 units at speed 8 take
    // half a second.
    const double seconds = engine::Distance(node.Position(), to) / speed;
    engine::Tween& tween = owner.GetRuntime().Tweens().MoveTo(node, to, seconds).SetOwner(&owner);
    if (arrived) tween.OnComplete(std::move(arrived));
}

}  // namespace

std::string BeltPicture(const std::string& key) {
    return "Pictures/belt/" + key;
}

std::string IceCreamPicture(const std::string& key) {
    return "Pictures/ice/" + key;
}

std::string IceCreamRimPicture(int columns, int rows) {
    return "Pictures/ice/rim_" + std::to_string(columns) + "x" + std::to_string(rows);
}

void ShowBelt(GribSpawner& owner, Belt& belt) {
    engine::Node& node = owner.CreateNode(owner.BoardRoot());
    node.SetPosition(GetPositionByRowCol(belt.row, belt.col));
    node.SetPicture(BeltPicture(belt.Key), kCellSize);
    node.SetSorting(kCellLayer, kBeltOrder);
    belt.node = node.GetHandle();
}

void ShowIceCream(GribSpawner& owner, IceCream& piece) {
    const auto [down, right] = GribSpawner::GetPosList(piece.shape, piece.direction);
    // The footprint runs down and right from the anchor: its centre is half the span away.
    const engine::Vec2 anchor = GetPositionByRowCol(piece.row, piece.col);
    // A footprint of 3 columns by 2 rows has its centre one cell right of the anchor and half a
    // cell below it; y falls as rows go down.
    const engine::Vec2 centre{anchor.x + kCandySzie * static_cast<float>(right - 1) / 2,
                              anchor.y - kCandySzie * static_cast<float>(down - 1) / 2};
    engine::Node& node = owner.CreateNode(owner.BoardRoot());
    node.SetPosition(centre);
    const engine::Vec2 size{kCandySzie * right, kCandySzie * down};
    node.SetPicture(IceCreamPicture(piece.Key), size);
    node.SetSorting(kCellLayer, kIceOrder);
    piece.node = node.GetHandle();
    engine::Node& outline = owner.CreateNode(&node);
    outline.SetPicture(IceCreamRimPicture(right, down), size);
    outline.SetSorting(kBarrierLayer, kIceRimOrder);
}

void RemoveIceCream(GribSpawner& owner, IceCream& piece) {
    engine::Node* node = piece.node.Get();
    // Cleared before the shrink starts, so the record lets go of the node at once and a second
    // call returns early.
    piece.node = {};
    if (node == nullptr) return;
    engine::Handle<engine::Node> handle = node->GetHandle();
    owner.GetRuntime()
        .Tweens()
        .ScaleTo(*node, 0.0f, kCollectSeconds)
        .SetEase(engine::Ease::InBack)
        .SetOwner(&owner)
        .OnComplete([handle]() mutable {
            // The runtime is looked up again when the tween ends, since it may be gone by then.
            if (engine::Runtime* rt = engine::Runtime::CurrentOrNull()) rt->Nodes().Destroy(handle);
        });
}

void SlideBarrier(GribSpawner& owner, Barrier& barrier, const BoardCell* from, float speed) {
    if (engine::Node* node = barrier.node.Get())
        Slide(owner, *node, GetPositionByRowCol(barrier.row, barrier.col), from, speed, {});
}

void SlideCover(TopSpawner& owner, Top& top, const BoardCell* from, float speed,
                std::function<void()> arrived) {
    engine::Node* node = top.node.Get();
    if (node == nullptr) {
        // Without a picture the cover counts as arrived at once; the belt step clears isDrop in
        // this callback, which would otherwise stay set.
        if (arrived) arrived();
        return;
    }
    Slide(owner, *node, GetPositionByRowCol(top.row, top.col), from, speed, std::move(arrived));
}

}  // namespace bonbon::layerview
