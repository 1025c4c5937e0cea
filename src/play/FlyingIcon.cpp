/*
 * Flies a picture from one UI point to another: it grows from half size to 1.1, then follows a
 * curved path, and on arrival the icon is destroyed before the caller's callback runs.
 */
#include "play/FlyingIcon.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace bonbon {
namespace {

constexpr int kIconLayer = 60;  // above the HUD

// The bend point: `bend` off the middle of the straight line, on the side the box lies towards.
engine::Vec2 BendPoint(engine::Vec2 from, engine::Vec2 to, float bend) {
    const engine::Vec2 middle = engine::Lerp(from, to, 0.5f);
    const float length = engine::Distance(from, to);
    // Start and end coincide: there is no direction to bend from, and the division below would be
    // by zero.
    if (length <= 0.0f) return middle;
    const engine::Vec2 along = to - from;
    engine::Vec2 side{-along.y / length, along.x / length};
    // Turns the normal so its x sign matches the flight's. From (0,0) to (3,4) the normal
    // (-0.8,0.6) becomes (0.8,-0.6), and a bend of 1 gives (2.3,1.4).
    if ((side.x < 0.0f) != (along.x < 0.0f)) side = side * -1.0f;
    return middle + side * bend;
}

}  // namespace

double FlightSeconds(float distance) {
    // Short flights are timed as 4.3 units, about 0.83 s, while 5.2 units take 1 s.
    const float d = std::max(distance, 4.3f);
    if (d > 6.3f) return 1.0192308;
    return d / 5.2;
}

void LaunchIcon(engine::SceneObject& owner, const std::string& picture, const IconFlight& flight,
                std::function<void()> arrived) {
    engine::Node& icon = owner.CreateNode(nullptr, engine::Space::Ui);
    icon.name = "CandyIco";
    if (!picture.empty()) icon.SetPicture(picture, {flight.size, flight.size});
    icon.SetSorting(kIconLayer, 0);
    icon.SetPosition(flight.from);
    icon.SetScale(0.5f);
    engine::Handle<engine::Node> handle = icon.GetHandle();
    engine::Runtime::Current()
        .Tweens()
        .Sequence(icon)
        .AppendScale({1.1f, 1.1f}, kGatherSeconds, engine::Ease::InBack)
        .AppendPath({BendPoint(flight.from, flight.to, flight.bend)}, flight.to, flight.seconds,
                    engine::Ease::InSine)
        .SetOwner(&owner)
        .OnComplete([handle, arrived = std::move(arrived)] {
            engine::Runtime::Current().Nodes().Destroy(handle);
            arrived();
        });
}

}  // namespace bonbon
