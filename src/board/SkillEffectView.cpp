/*
 * Turns board cells into short-lived pictures and particle bursts, with tweens doing the movement.
 * Each drawing call fetches the runtime first and quietly does nothing without one, so callers
 * need no check of their own. Most effects create a node under the controller's board root and tie
 * its removal to the end of one tween through EndWith. Grow is the exception: its node stays until
 * the caller passes the returned handle to Remove. SkillController::spawn is shared by all of them
 * as the source of the parent and as the owner of the tweens.
 */
#include "board/SkillEffectView.h"

#include <algorithm>
#include <cmath>

#include "board/LevelManager.h"
#include "board/SkillController.h"
#include "core/BoardRunState.h"
#include "engine/Runtime.h"

namespace bonbon::effects {
namespace {

constexpr int kEffectLayer = 20;
constexpr float kCell = kCandySzie;
constexpr float kBeamWidth = kCell * 0.5f;  // across a row or column beam, glow included

engine::Runtime* Live() {
    return engine::Runtime::CurrentOrNull();
}

// Without a controller the parent is null, and the pictures are created without one.
engine::Node* Root() {
    return SkillController::spawn != nullptr ? SkillController::spawn->BoardRoot() : nullptr;
}

// `endScale`: the scale the effect grows to, so its picture is rasterised once at that size.
engine::Node& NewPicture(engine::Runtime& rt, const std::string& picture, engine::Vec2 at,
                         engine::Vec2 size, float endScale = 0.0f) {
    engine::Node& node = rt.Nodes().Create(Root());
    node.SetPicture(picture, size, endScale);
    node.SetPosition(at);
    node.SetSorting(kEffectLayer, 0);
    return node;
}

// The node goes away when its tween ends; a tween killed with the controller leaves it to the
// scene clear.
void EndWith(engine::Tween& tween, engine::Node& node) {
    // The callback keeps a handle, not the reference, since the node may be destroyed before the
    // tween ends. The runtime is looked up again at that moment for the same reason.
    engine::Handle<engine::Node> handle = node.GetHandle();
    tween.SetOwner(SkillController::spawn).OnComplete([handle] {
        if (engine::Runtime* rt = Live()) rt->Nodes().Destroy(handle);
    });
}

}  // namespace

void PreloadPictures() {
    engine::Runtime* rt = Live();
    if (rt == nullptr) return;
    struct Ending {
        const char* picture;
        float scale;
    };
    // The end scales the effect controller uses for these pictures.
    for (Ending ending :
         {Ending{"Pictures/effects/blast", 2.0f}, Ending{"Pictures/effects/blast", 3.0f},
          Ending{"Pictures/effects/blast", 6.0f}, Ending{"Pictures/candy/G", 1.4f},
          Ending{"Pictures/candy/G", 2.0f}, Ending{"Pictures/candy/QP", 2.0f}}) {
        // Size and scale have to mirror what Blast and Glow pass on to SetPicture: a Blast of 2
        // cells uses a one-cell picture with end scale 2. A new end scale used there needs its own
        // entry in this list.
        rt->Nodes().RequestRaster(engine::Picture{ending.picture, {kCell, kCell}, ending.scale});
    }
}

// Draws two independent beams whose lengths differ with the distance to the edge but whose heads
// move at the same speed.
void Sweep(int row, int col, bool horizontal, int reach, double seconds) {
    engine::Runtime* rt = Live();
    if (rt == nullptr) return;
    const auto& size = LevelManager::Get().GribVisibleSize;
    const int cells = horizontal ? size.width : size.height;
    const int at = horizontal ? col : row;
    const engine::Vec2 origin = GetPositionByRowCol(row, col);
    // One beam each way, from the special's centre to the outer edge of the last cell it
    // reaches (the board's edge or `reach` cells away); both heads move one cell per sweep step,
    // in step with the pieces they remove.
    for (int dir : {-1, 1}) {
        // Cells left on this side, limited by `reach`. In column 2 of 9, with enough reach, it is
        // 2 to the left and 6 to the right.
        const int reached = std::min(dir < 0 ? at : cells - 1 - at, reach);
        // The extra half cell covers the way from the special's centre to its own border. On the
        // board's edge `reached` is 0 and a stub of half a cell remains.
        const float length = kCell * (static_cast<float>(reached) + 0.5f);
        // The vertical beam counts on higher rows lying at greater y.
        const engine::Vec2 way = horizontal ? engine::Vec2{static_cast<float>(dir), 0.0f}
                                            : engine::Vec2{0.0f, static_cast<float>(dir)};
        const engine::Vec2 box =
            horizontal ? engine::Vec2{length, kBeamWidth} : engine::Vec2{kBeamWidth, length};
        engine::Node& node =
            NewPicture(*rt, horizontal ? "Pictures/effects/line_h" : "Pictures/effects/line_v",
                       origin, box, 1.0f);
        // Flat along the beam's length only; the width is at full size from the start.
        node.SetScale(horizontal ? engine::Vec2{0.0f, 1.0f} : engine::Vec2{1.0f, 0.0f});
        // Time in proportion to length gives both heads one speed. With 0.45 s for 9 cells, a beam
        // of 6.5 cells takes 0.325 s and one of 2.5 cells 0.125 s, which is 0.05 s a cell for
        // each.
        const double grow = seconds * length / (kCell * static_cast<float>(cells));
        // Scaled about its centre while the centre moves out half as far: the near end stays on
        // the special, the far end runs to the edge.
        rt->Tweens()
            .MoveTo(node, origin + way * (length / 2), grow)
            .SetOwner(SkillController::spawn);
        // Runs beside the move above and for the same time. Only this sequence destroys the node,
        // and it does so after the fade, when the move is already over.
        engine::Tween& tween = rt->Tweens().Sequence(node);
        tween.AppendScale({1.0f, 1.0f}, grow).AppendFade(0.0f, 0.15);
        EndWith(tween, node);
    }
}

// The picture is one cell large, so `cells` serves directly as the final scale. Growth and fade
// follow each other, 0.5 s together.
void Blast(int row, int col, float cells) {
    engine::Runtime* rt = Live();
    if (rt == nullptr) return;
    engine::Node& node = NewPicture(*rt, "Pictures/effects/blast", GetPositionByRowCol(row, col),
                                    {kCell, kCell}, cells);
    node.SetScale(0.3f);
    engine::Tween& tween = rt->Tweens().Sequence(node);
    tween.AppendScale({cells, cells}, 0.3, engine::Ease::OutQuad).AppendFade(0.0f, 0.2);
    EndWith(tween, node);
}

void Ball(int fromRow, int fromCol, int toRow, int toCol, double seconds) {
    engine::Runtime* rt = Live();
    if (rt == nullptr) return;
    const engine::Vec2 from = GetPositionByRowCol(fromRow, fromCol);
    const engine::Vec2 to = GetPositionByRowCol(toRow, toCol);
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The ray is centred halfway between the cells and then turned, so its length is the full
    // distance: offsets of 3 and 4 give 5. Equal cells would give 0, hence the minimum of half a
    // cell.
    engine::Node& ray =
        NewPicture(*rt, "Pictures/effects/beam", {(from.x + to.x) / 2, (from.y + to.y) / 2},
                   {std::max(length, kCell * 0.5f), kCell * 0.25f});
    ray.SetRotation(std::atan2(dy, dx) * 180.0f / 3.14159265f);
    ray.SetAlpha(0.8f);
    // The ray fades over exactly the time the ball flies, so both are gone together.
    EndWith(rt->Tweens().FadeTo(ray, 0.0f, seconds), ray);
    engine::Node& ball =
        NewPicture(*rt, "Pictures/effects/spark", from, {kCell * 0.6f, kCell * 0.6f});
    ball.SetScale(0.5f);
    rt->Tweens().ScaleTo(ball, 1.0f, seconds).SetOwner(SkillController::spawn);
    // Of the ball's two tweens only the move removes it; the scaling has the same length and needs
    // just the owner.
    EndWith(rt->Tweens().MoveTo(ball, to, seconds).SetEase(engine::Ease::InQuad), ball);
}

void Flash(int row, int col) {
    engine::Runtime* rt = Live();
    if (rt == nullptr) return;
    engine::Node& node =
        NewPicture(*rt, "Pictures/effects/flash", GetPositionByRowCol(row, col), {kCell, kCell});
    EndWith(rt->Tweens().FadeTo(node, 0.0f, 0.2), node);
}

void Sparkle(int row, int col) {
    engine::Runtime* rt = Live();
    if (rt == nullptr) return;
    engine::BurstSpec stars;
    stars.picture = "Pictures/effects/star";
    stars.size = {0.25f, 0.25f};
    stars.count = 6;
    stars.layer = kEffectLayer;
    stars.lifetime = 0.4;
    // Copied once layer and lifetime are set, so both bursts share them; settings changed on
    // `stars` below this line would not reach the sparks.
    engine::BurstSpec sparks = stars;
    sparks.picture = "Pictures/effects/spark";
    sparks.size = {0.15f, 0.15f};
    sparks.count = 8;
    const engine::Vec2 at = GetPositionByRowCol(row, col);
    rt->Particles().Burst(stars, at, engine::Space::World, Root());
    rt->Particles().Burst(sparks, at, engine::Space::World, Root());
}

// No EndWith here: the node keeps its final size after the tween until Remove is called. An empty
// handle comes back when there is no runtime or no picture name.
engine::Handle<engine::Node> Grow(int row, int col, const std::string& picture, float scale,
                                  double seconds) {
    engine::Runtime* rt = Live();
    if (rt == nullptr || picture.empty()) return {};
    engine::Node& node =
        NewPicture(*rt, picture, GetPositionByRowCol(row, col), {kCell, kCell}, scale);
    node.SetScale(0.0f);
    rt->Tweens()
        .ScaleTo(node, scale, seconds)
        .SetEase(engine::Ease::OutQuad)
        .SetOwner(SkillController::spawn);
    return node.GetHandle();
}

void Glow(int row, int col, const std::string& picture, float scale, double seconds) {
    engine::Runtime* rt = Live();
    if (rt == nullptr) return;
    engine::Node& node =
        NewPicture(*rt, picture, GetPositionByRowCol(row, col), {kCell, kCell}, scale);
    node.SetScale(0.0f);
    // Capping the growth at a third of the time keeps the pause from going negative. 1.0 s splits
    // into 0.3 growing, 0.4 standing and 0.3 fading; 0.6 s into three parts of 0.2.
    const double grow = std::min(0.3, seconds / 3);
    engine::Tween& tween = rt->Tweens().Sequence(node);
    tween.AppendScale({scale, scale}, grow, engine::Ease::OutBack)
        .AppendInterval(seconds - 2 * grow)
        .AppendFade(0.0f, grow);
    EndWith(tween, node);
}

// The delay comes on top of `seconds`, so the node lives for the sum of both.
void Fly(int fromRow, int fromCol, int toRow, int toCol, const std::string& picture, double delay,
         double seconds, float lift) {
    engine::Runtime* rt = Live();
    if (rt == nullptr) return;
    const engine::Vec2 from = GetPositionByRowCol(fromRow, fromCol);
    const engine::Vec2 to = GetPositionByRowCol(toRow, toCol);
    engine::Node& node = NewPicture(*rt, picture, from, {kCell * 0.8f, kCell * 0.8f});
    // Hidden during the delay, otherwise the copy would sit on the start cell before it takes off.
    node.SetVisible(delay <= 0);
    engine::Tween& tween = rt->Tweens().Sequence(node);
    if (delay > 0) {
        tween.AppendInterval(delay).AppendCallback([handle = node.GetHandle()] {
            if (engine::Node* n = handle.Get()) n->SetVisible(true);
        });
    }
    if (lift > 0) {
        // The arc's top is measured from the higher end: heights 1 and 3 with a lift of 2 put it
        // at 5, above the middle of the way.
        const engine::Vec2 top{(from.x + to.x) / 2, std::max(from.y, to.y) + lift};
        tween.AppendPath({top}, to, seconds, engine::Ease::OutSine);
    } else {
        tween.AppendMove(to, seconds);
    }
    EndWith(tween, node);
}

void Remove(engine::Handle<engine::Node> node) {
    if (engine::Runtime* rt = Live()) rt->Nodes().Destroy(node);
}

}  // namespace bonbon::effects
