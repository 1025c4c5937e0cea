/*
 * Draws covers and blockers as scene nodes and keeps each node's handle in its record. Showing
 * first destroys the node the record already holds, so a repeated call replaces the picture
 * instead of stacking a second one. A wall cover gets a parent node without a picture, with one
 * child bar for each wall bit that is set.
 */
#include "board/LayerView.h"

#include "board/GribSpawner.h"
#include "board/TopSpawner.h"
#include "core/BoardRunState.h"
#include "engine/Runtime.h"

namespace bonbon::layerview {
namespace {

constexpr engine::Vec2 kCellSize{kCandySzie, kCandySzie};
// A wall is a bar along the edge, a fifth of a cell thick, centred on the edge.
constexpr engine::Vec2 kWallSize{kCandySzie, kCandySzie * 0.22f};
constexpr float kHalf = kCandySzie / 2;

// The handle is cleared even when no runtime is left to destroy the node, so the record does not
// keep pointing at it.
void DestroyNode(engine::Handle<engine::Node>& handle) {
    if (engine::Runtime* rt = engine::Runtime::CurrentOrNull()) rt->Nodes().Destroy(handle);
    handle = {};
}

bool IsWallCover(const std::string& key) {
    return key.find("SZ") != std::string::npos;
}

void AddWall(engine::Node& parent, const std::string& strength, int side) {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (rt == nullptr) return;
    engine::Node& bar = rt->Nodes().Create(&parent);
    bar.SetPicture("Pictures/top/wall_" + strength, kWallSize);
    // Indexed by side: upper, lower, left, right. The bar lies flat by default, so sides 2 and 3
    // need the quarter turn below.
    const engine::Vec2 offsets[4] = {{0, kHalf}, {0, -kHalf}, {-kHalf, 0}, {kHalf, 0}};
    bar.SetPosition(offsets[side]);
    if (side >= 2) bar.SetRotation(90.0f);
    bar.SetSorting(kCoverLayer, 1);
}

}  // namespace

std::string CoverPicture(const std::string& key) {
    return "Pictures/top/" + key;
}

std::string BarrierPicture(const std::string& key) {
    return "Pictures/barrier/" + key;
}

void ShowCover(TopSpawner& owner, Top& top) {
    DestroyNode(top.node);
    // An empty key means no cover: the old picture is already gone and the handle stays empty.
    if (top.Key.empty()) return;
    engine::Node& node = owner.CreateNode(owner.BoardRoot());
    node.SetPosition(GetPositionByRowCol(top.row, top.col));
    node.SetSorting(kCoverLayer, 0);
    top.node = node.GetHandle();
    if (!IsWallCover(top.Key)) {
        node.SetPicture(CoverPicture(top.Key), kCellSize);
        return;
    }
    // Bit n of `walls` stands for side n: 5 (binary 0101) draws the upper and left bars, each with
    // its own strength from `topKey`.
    for (int side = 0; side < 4; ++side) {
        if ((top.walls >> side & 1u) != 0) AddWall(node, top.topKey[side], side);
    }
}

void RemoveCover(TopSpawner& owner, Top& top, double seconds) {
    engine::Node* node = top.node.Get();
    if (node == nullptr || seconds <= 0) {
        DestroyNode(top.node);
        return;
    }
    // The record lets go of the node before the shrink starts. A cover shown in this cell
    // meanwhile gets a fresh node, and the callback destroys only the old one through its copy of
    // the handle.
    engine::Handle<engine::Node> handle = top.node;
    top.node = {};
    owner.GetRuntime()
        .Tweens()
        .ScaleTo(*node, 0.0f, seconds)
        .SetEase(engine::Ease::OutBack)
        .SetOwner(&owner)
        .OnComplete([handle]() mutable { DestroyNode(handle); });
}

void ShowBarrier(GribSpawner& owner, Barrier& barrier) {
    DestroyNode(barrier.node);
    engine::Node& node = owner.CreateNode(owner.BoardRoot());
    node.SetPosition(GetPositionByRowCol(barrier.row, barrier.col));
    node.SetPicture(BarrierPicture(barrier.Key), kCellSize);
    node.SetSorting(kBarrierLayer, 0);
    barrier.node = node.GetHandle();
}

void RemoveBarrier(Barrier& barrier) {
    DestroyNode(barrier.node);
}

}  // namespace bonbon::layerview
