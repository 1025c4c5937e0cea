/*
 * Each movement looks up the node through its handle, works out a duration from the node's current
 * position or fixed constants, and starts one tween or sequence owned by the piece. Control
 * returns to the piece through the callback passed in, which runs when the tween completes. If the
 * node is gone, a movement returns at once and its callback is not called. Swap and IEDrop first
 * kill the position tweens still running on the node; the other movements leave them alone, so
 * those rely on the piece being at rest.
 */
#include "board/CandyObjAnim.h"

#include <cmath>

#include "board/CandyObj.h"
#include "core/BoardRunState.h"
#include "engine/Runtime.h"

namespace bonbon {
namespace {

constexpr float kCellPitch = 0.84f;  // one cell plus a little: shorter moves are slowed
constexpr double kDoorSeconds = 0.12074767;

engine::TweenManager& Tweens() {
    return engine::Runtime::Current().Tweens();
}

// Columns map to x and rows to y. NONE gives a zero vector, so a bump with no side stays in place.
engine::Vec2 Towards(OrientationType side) {
    if (side == OrientationType::NONE) return {0, 0};
    const BoardCell to = GetOrientationTypePos({0, 0}, side);
    return {static_cast<float>(to.col), static_cast<float>(to.row)};
}

}  // namespace

void CandyObjAnim::Place(engine::Vec2 at) {
    if (engine::Node* node = node_.Get()) node->SetPosition(at);
}

void CandyObjAnim::StopMoves() {
    if (engine::Node* node = node_.Get()) {
        Tweens().KillNode(*node, false, engine::TweenProperty::Position);
        // The kill covers position tweens only, so the scale is put back to full size separately.
        node->SetScale(1.0f);
    }
}

void CandyObjAnim::Swap(engine::Vec2 to, std::function<void()> arrived) {
    StopMoves();
    engine::Node* node = node_.Get();
    if (node == nullptr) return;
    const double seconds = 0.78 * engine::Distance(node->Position(), to) / kSpeed;
    Tweens().MoveTo(*node, to, seconds).SetOwner(&owner_).OnComplete(std::move(arrived));
}

void CandyObjAnim::SwapAndReturn(engine::Vec2 other, engine::Vec2 home,
                                 std::function<void()> done) {
    engine::Node* node = node_.Get();
    if (node == nullptr) return;
    // 0.26 - 2 * 0.09 leaves 0.08 s at the other place.
    const double pause = kReturnSeconds - 2 * kReturnLegSeconds;
    Tweens()
        .Sequence(*node)
        .AppendMove(other, kReturnLegSeconds)
        .AppendInterval(pause)
        .AppendMove(home, kReturnLegSeconds)
        .SetOwner(&owner_)
        .OnComplete(std::move(done));
}

void CandyObjAnim::Bump(engine::Vec2 home, OrientationType towards, std::function<void()> done) {
    engine::Node* node = node_.Get();
    if (node == nullptr) return;
    const int layer = node->Layer();
    const int order = node->Order();
    node->SetSorting(layer, order + 1);  // over the neighbours while it bumps
    const engine::Vec2 out = home + Towards(towards) * kBumpDistance;
    Tweens()
        .Sequence(*node)
        .AppendMove(out, kBumpSeconds)
        .AppendInterval(kBumpBackAt - kBumpSeconds)
        .AppendMove(home, kBumpSeconds)
        .AppendRotate(6.0f, 0.04)
        .AppendRotate(-6.0f, 0.04)
        .AppendRotate(0.0f, 0.04)
        .SetOwner(&owner_)
        .OnComplete([handle = node_, layer, order, done = std::move(done)] {
            if (engine::Node* n = handle.Get()) n->SetSorting(layer, order);
            done();
        });
}

double CandyObjAnim::GetOneTime() {
    const float cell = engine::Distance(GetPositionByRowCol(0, 0), GetPositionByRowCol(0, 1));
    return cell / kSpeed - 0.02;
}

// Limits are exclusive and unevenly spaced: 1.0 gives 2, 3.2 gives 4, and 6.5 or more gives 9.
int CandyObjAnim::CheckFallGridNum(float d) {
    static constexpr float kLimits[] = {1.0f, 2.0f, 3.0f, 3.5f, 4.0f, 5.0f, 5.5f, 6.5f};
    int n = 1;
    for (float limit : kLimits) {
        if (d < limit) return n;
        ++n;
    }
    return n;
}

double CandyObjAnim::DropStyle(int type, float d) {
    // The cutoff tests the scaled distance, and the duration jumps there: in kind 3, 0.8 units
    // take 0.8 * 0.162 * 1.2 = 0.156 s, but 0.84 units only 0.136 s.
    auto slowShort = [](float a, double perUnit) {
        const double seconds = a * perUnit;
        return a < kCellPitch ? seconds * 1.2 : seconds;
    };
    switch (type) {
        case 1:
            // Time grows with the root of the bucket, not of the distance: 3.2 units fall in
            // bucket 4 and take 0.234 * 2 = 0.468 s, as does every distance from 3.0 up to 3.5.
            return 0.234 * std::sqrt(static_cast<double>(CheckFallGridNum(d)));
        case 2:
            return slowShort(1.05f * d, 0.126);
        case 3:
            return slowShort(d, 0.162);
        case 4:
            return slowShort(0.9f * d, 0.162);
        case 6:
            return d * 0.4968;
        default:
            // Any other kind takes this fixed time, whatever the distance.
            return kDoorSeconds;
    }
}

void CandyObjAnim::IEDrop(engine::Vec2 to, int type, std::function<void()> landed) {
    engine::Node* node = node_.Get();
    if (node == nullptr) return;
    Tweens().KillNode(*node, false, engine::TweenProperty::Position);  // a bounce still playing
    const double seconds = DropStyle(type, engine::Distance(node->Position(), to));
    Tweens()
        .MoveTo(*node, to, seconds)
        .SetEase(type == 1 ? engine::Ease::InSine : engine::Ease::Linear)
        .SetOwner(&owner_)
        .OnComplete(std::move(landed));
}

void CandyObjAnim::FollowPath(std::vector<engine::Vec2> waypoints, engine::Vec2 to,
                              std::function<void()> arrived) {
    engine::Node* node = node_.Get();
    if (node == nullptr) return;
    engine::Tween& path = Tweens().Sequence(*node);
    engine::Vec2 from = node->Position();
    // The destination becomes the last leg, so an empty list gives one straight move.
    waypoints.push_back(to);
    for (const engine::Vec2& point : waypoints) {
        // Each leg is timed by itself, so the short-move slowdown applies per leg: 0.8 then 1.0
        // units take 0.156 + 0.162 s.
        path.AppendMove(point, DropStyle(3, engine::Distance(from, point)));
        from = point;
    }
    path.SetOwner(&owner_).OnComplete(std::move(arrived));
}

// No callback, as nothing waits for the hop. It ends where it began, and a new fall may cut it
// short.
void CandyObjAnim::Bounce() {
    engine::Node* node = node_.Get();
    if (node == nullptr) return;
    // The picture hops on the spot; the piece is already at rest.
    const engine::Vec2 home = node->Position();
    Tweens()
        .Sequence(*node)
        .AppendMove(home + engine::Vec2{0, 0.06f}, 0.08, engine::Ease::OutQuad)
        .AppendMove(home, 0.07, engine::Ease::InQuad)
        .AppendMove(home + engine::Vec2{0, 0.01f}, 0.06, engine::Ease::OutQuad)
        .AppendMove(home, 0.05, engine::Ease::InQuad)
        .SetOwner(&owner_);
}

void CandyObjAnim::ScaleTo(float scale, double seconds) {
    engine::Node* node = node_.Get();
    if (node == nullptr) return;
    Tweens().ScaleTo(*node, scale, seconds).SetOwner(&owner_);
}

}  // namespace bonbon
