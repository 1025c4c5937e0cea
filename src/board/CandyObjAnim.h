// The animation driver of a piece: the moves and scale changes its look goes through (placing,
// falls, the landing bounce, the removal shrink), as tweens owned by the piece so they die with
// it. It touches only the piece's node; the piece decides when each plays and what follows.
#pragma once

#include <functional>

#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Node.h"

namespace bonbon {

class CandyObj;

class CandyObjAnim {
  public:
    static constexpr double kRemoveDelayUnit = 0.05;  // seconds per RemoveIndex step
    static constexpr double kRemoveScaleSeconds = 0.01;
    static constexpr double kRemoveEndSeconds = 0.1;
    static constexpr double kFallSecondsPerCell = 0.05;
    static constexpr double kBounceSeconds = 0.15;

    CandyObjAnim(CandyObj& owner, engine::Handle<engine::Node> node) : owner_(owner), node_(node) {}

    void Place(engine::Vec2 at);
    // Falls from where the node is to `to`; `landed` fires on arrival.
    void Fall(engine::Vec2 to, std::function<void()> landed);
    // The landing squash; `done` fires when it ends.
    void Bounce(std::function<void()> done);
    // Scales to `scale` over `seconds`.
    void ScaleTo(float scale, double seconds);

  private:
    CandyObj& owner_;
    engine::Handle<engine::Node> node_;
};

}  // namespace bonbon
