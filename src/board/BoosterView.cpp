/*
 * Draws the boosters' pictures as nodes and lets tweens move them. NewPicture makes the node, a
 * tween owned by the same SkillLevel moves it, and FadeAway or a completion callback takes it away
 * again. Only CellTip and Figure hand a handle back, so their nodes stay until the caller removes
 * them. Callbacks hold handles rather than node pointers, because a node can go before its tween
 * ends.
 */
#include "board/BoosterView.h"

#include <string>

#include "board/SkillLevel.h"
#include "core/BoardRunState.h"
#include "engine/Runtime.h"

namespace bonbon::booster_view {
namespace {

constexpr int kTipLayer = 12;     // above the aiming overlay's dark mask (layer 11)
constexpr int kFigureLayer = 25;  // above the effects
constexpr float kCell = kCandySzie;
constexpr double kSplashSeconds = 2.0;

engine::TweenManager& Tweens() {
    return engine::Runtime::Current().Tweens();
}

engine::Node& NewPicture(SkillLevel& owner, engine::Node* root, const std::string& picture,
                         engine::Vec2 at, engine::Vec2 size, int layer) {
    engine::Node& node = owner.CreateNode(root);
    node.SetPicture(picture, size);
    node.SetPosition(at);
    node.SetSorting(layer, 0);
    return node;
}

// The node fades out over the end of `seconds` and goes.
void FadeAway(SkillLevel& owner, engine::Node& node, double seconds) {
    // With `seconds` at 2 the node stays as it is for 1.2 s and then fades for 0.8 s.
    engine::Handle<engine::Node> handle = node.GetHandle();
    Tweens()
        .Sequence(node)
        .AppendInterval(seconds * 0.6)
        .AppendFade(0.0f, seconds * 0.4)
        .SetOwner(&owner)
        .OnComplete([handle] { Remove(handle); });
}

const char* FigurePicture(Put_SkillType kind) {
    switch (kind) {
        case Put_SkillType::skill_spoon:
            return "Pictures/booster/spoon";
        case Put_SkillType::skill_dropper:
            return "Pictures/booster/dropper";
        case Put_SkillType::skill_brush:
            return "Pictures/booster/brush";
        case Put_SkillType::skill_cream:
            return "Pictures/booster/cream";
        // The shuffle, and a kind not listed above, show the shuffle picture.
        default:
            return "Pictures/booster/shuffle";
    }
}

}  // namespace

engine::Handle<engine::Node> CellTip(SkillLevel& owner, engine::Node* root, int row, int col) {
    engine::Node& node = NewPicture(owner, root, "Pictures/booster/aim",
                                    GetPositionByRowCol(row, col), {kCell, kCell}, kTipLayer);
    node.SetVisible(false);
    return node.GetHandle();
}

engine::Handle<engine::Node> Figure(SkillLevel& owner, engine::Node* root, Put_SkillType kind,
                                    engine::Vec2 at, double seconds) {
    const engine::Vec2 size{kCell * 1.6f, kCell * 1.6f};
    engine::Node& node = NewPicture(owner, root, FigurePicture(kind), at, size, kFigureLayer);
    node.SetAlpha(0.0f);
    engine::Tween& motion =
        Tweens().Sequence(node).AppendInterval(kFigureHidden).AppendFade(1.0f, 0.05);
    // The fade-in comes out of `seconds`, so `seconds` must be more than 0.05. With 1.0 the motion
    // gets 0.95 s and the figure is done 1.1 s after it is made, the hidden 0.1 s being extra. In
    // each moving case below the shares of `move` add up to 1.
    const double move = seconds - 0.05;
    switch (kind) {
        case Put_SkillType::skill_spoon:
            // The spoon dips to the piece and scoops it up.
            motion.AppendRotate(-25.0f, move * 0.3)
                .AppendMove(at + engine::Vec2{0, -0.7f}, move * 0.3, engine::Ease::InSine)
                .AppendRotate(35.0f, move * 0.2)
                .AppendMove(at + engine::Vec2{0, 0.3f}, move * 0.2, engine::Ease::OutSine);
            break;
        case Put_SkillType::skill_dropper:
            // The dropper's bulb is squeezed.
            motion.AppendScale({1.15f, 0.85f}, move * 0.4)
                .AppendScale({0.9f, 1.1f}, move * 0.3)
                .AppendScale({1.0f, 1.0f}, move * 0.3);
            break;
        case Put_SkillType::skill_cream:
            // The can tilts and sprays.
            motion.AppendRotate(-30.0f, move * 0.3)
                .AppendRotate(-18.0f, move * 0.2)
                .AppendRotate(-30.0f, move * 0.2)
                .AppendRotate(0.0f, move * 0.3);
            break;
        default:
            break;
    }
    motion.SetOwner(&owner);
    return node.GetHandle();
}

void Remove(const engine::Handle<engine::Node>& node) {
    // A callback that runs with no runtime left has nothing to remove.
    if (engine::Runtime* rt = engine::Runtime::CurrentOrNull()) rt->Nodes().Destroy(node);
}

void Splash(SkillLevel& owner, engine::Node* root, engine::Vec2 at) {
    engine::Node& node = NewPicture(owner, root, "Pictures/booster/splash", at,
                                    {kCell * 1.4f, kCell * 1.4f}, kFigureLayer - 1);
    node.SetScale(0.4f);
    // The growth and the fade run side by side on the node: full size at 0.25 s, fading from 1.2
    // s.
    Tweens().ScaleTo(node, 1.0f, 0.25).SetEase(engine::Ease::OutSine).SetOwner(&owner);
    FadeAway(owner, node, kSplashSeconds);
}

void Drop(SkillLevel& owner, engine::Node* root, engine::Vec2 from, engine::Vec2 to, int colour,
          double seconds) {
    // A colour outside 1..6 uses picture 1.
    const std::string picture =
        "Pictures/booster/drop_" + std::to_string(colour < 1 || colour > 6 ? 1 : colour);
    engine::Node& node =
        NewPicture(owner, root, picture, from, {kCell * 0.5f, kCell * 0.5f}, kFigureLayer - 1);
    // The bend lies 0.8 to the right of the midpoint and 1.2 above the higher end: from (0, 0) to
    // (4, 2) it is (2.8, 3.2).
    const engine::Vec2 middle{(from.x + to.x) / 2 + 0.8f, std::max(from.y, to.y) + 1.2f};
    engine::Handle<engine::Node> handle = node.GetHandle();
    Tweens()
        .PathTo(node, {middle}, to, seconds)
        .SetEase(engine::Ease::InOutSine)
        .SetOwner(&owner)
        .OnComplete([handle] { Remove(handle); });
}

void Jam(SkillLevel& owner, engine::Node* root, engine::Vec2 at, int colour) {
    const std::string picture =
        "Pictures/booster/jam_" + std::to_string(colour < 1 || colour > 6 ? 1 : colour);
    engine::Node& node =
        NewPicture(owner, root, picture, at, {kCell * 1.2f, kCell * 1.2f}, kFigureLayer - 2);
    node.SetScale(0.5f);
    Tweens().ScaleTo(node, 1.0f, 0.2).SetOwner(&owner);
    FadeAway(owner, node, kSplashSeconds);
}

void BrushPass(SkillLevel& owner, engine::Node* root, engine::Vec2 from, engine::Vec2 to,
               double delay, double seconds) {
    // The longer axis decides the picture; a tie counts as horizontal.
    const bool horizontal = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
    engine::Node& trail = NewPicture(
        owner, root, horizontal ? "Pictures/booster/trail_h" : "Pictures/booster/trail_v", from,
        {kCell, kCell}, kFigureLayer - 1);
    engine::Node& brush = NewPicture(owner, root, "Pictures/booster/brush", from,
                                     {kCell * 1.5f, kCell * 1.5f}, kFigureLayer);
    if (!horizontal) brush.SetRotation(-90.0f);
    // The trail stretches behind the brush from its start to where the brush is.
    const float length = horizontal ? std::abs(to.x - from.x) : std::abs(to.y - from.y);
    // `length` is measured on that axis alone, so `way` has length 1 for a pass straight along a
    // row or column. The floor of 0.001 avoids dividing by zero when both ends are the same.
    const engine::Vec2 way = (to - from) * (1.0f / std::max(length, 0.001f));
    engine::Handle<engine::Node> brushHandle = brush.GetHandle();
    engine::Handle<engine::Node> trailHandle = trail.GetHandle();
    Tweens()
        .Sequence(brush)
        .AppendInterval(delay)
        .AppendMove(to, seconds)
        .SetOwner(&owner)
        .OnComplete([brushHandle] { Remove(brushHandle); });
    // A second tween with the same delay and duration, so the trail starts and ends with the
    // brush.
    Tweens()
        .Value(0.0f, length, seconds,
               [trailHandle, from, way, horizontal](float done) {
                   engine::Node* node = trailHandle.Get();
                   if (node == nullptr) return;
                   // The picture is one cell long and stretches about its centre, so the centre
                   // goes half as far as `done` and the tail stays on `from`. At a distance of two
                   // cells the scale is 2 and the centre is one cell out.
                   node->SetPosition(from + way * (done / 2));
                   const float stretch = std::max(done, 0.01f) / kCell;
                   node->SetScale(horizontal ? engine::Vec2{stretch, 1.0f}
                                             : engine::Vec2{1.0f, stretch});
               })
        .SetDelay(delay)
        .SetOwner(&owner)
        .OnComplete([&owner, trailHandle] {
            // The brush goes as soon as it arrives, while the trail lingers: 0.3 s whole, then a
            // 0.2 s fade. `owner` is held by reference, so it must still exist when this runs.
            if (engine::Node* node = trailHandle.Get()) FadeAway(owner, *node, 0.5);
        });
}

}  // namespace bonbon::booster_view
