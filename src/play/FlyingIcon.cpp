#include "play/FlyingIcon.h"

#include <algorithm>
#include <cmath>

#include "core/BoardRunState.h"
#include "engine/Runtime.h"

namespace bonbon {
namespace {

constexpr float kBend = 0.5f;  // how far the path bows out, world units
constexpr int kIconLayer = 50;  // above the pieces and their effects

// The bend point: half a unit off the straight line, on the side the box lies towards.
engine::Vec2 BendPoint(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 middle = engine::Lerp(from, to, 0.5f);
    const engine::Vec2 along = to - from;
    const float length = engine::Distance(from, to);
    if (length <= 0.0f) return middle;
    engine::Vec2 side{-along.y / length, along.x / length};
    if ((side.x < 0.0f) != (along.x < 0.0f)) side = side * -1.0f;
    return middle + side * kBend;
}

}  // namespace

double FlightSeconds(float distance) {
    const float d = std::max(distance, 4.3f);
    if (d > 6.3f) return 1.0192308;
    return d / 5.2;
}

void LaunchIcon(engine::SceneObject& owner, engine::Node* parent, const std::string& picture,
                engine::Vec2 from, engine::Vec2 to, std::function<void()> arrived) {
    engine::Node& icon = owner.CreateNode(parent);
    icon.name = "CandyIco";
    if (!picture.empty()) icon.SetPicture(picture, {kCandySzie * 0.8f, kCandySzie * 0.8f});
    icon.SetSorting(kIconLayer, 0);
    icon.SetPosition(from);
    icon.SetScale(0.5f);
    auto& tweens = engine::Runtime::Current().Tweens();
    engine::Handle<engine::Node> handle = icon.GetHandle();
    tweens.Sequence(icon)
        .AppendScale({1.1f, 1.1f}, kGatherSeconds, engine::Ease::InBack)
        .AppendPath({BendPoint(from, to)}, to, FlightSeconds(engine::Distance(from, to)),
                    engine::Ease::InSine)
        .SetOwner(&owner)
        .OnComplete([handle, arrived = std::move(arrived)] {
            engine::Runtime::Current().Nodes().Destroy(handle);
            arrived();
        });
}

}  // namespace bonbon
