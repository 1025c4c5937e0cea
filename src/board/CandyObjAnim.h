// The animation driver of a piece: the moves and scale changes its look goes through (placing,
// the swap and its refusals, falls of every kind with their durations, the landing bounce, the
// removal shrink), as tweens owned by the piece so they die with it. It touches only the piece's
// node; the piece decides when each plays and what follows. The durations bind the board's
// timing (the matcher and the still-board checks wait for them); curves are presentation.
#pragma once

#include <functional>
#include <vector>

#include "core/OrientationType.h"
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
    static constexpr float kSpeed = 4.0f;              // world units per second (style 1)
    static constexpr double kReturnLegSeconds = 0.09;  // each leg of a refused swap
    static constexpr double kReturnSeconds = 0.26;     // a refused swap, there and back
    static constexpr double kBumpSeconds = 0.15;       // each leg of a wall bump
    static constexpr double kBumpBackAt = 0.25;
    static constexpr float kBumpDistance = 0.1f;

    CandyObjAnim(CandyObj& owner, engine::Handle<engine::Node> node) : owner_(owner), node_(node) {}

    void Place(engine::Vec2 at);
    // The swap movement: 0.78 x distance / speed, linear; stops the running movements first.
    void Swap(engine::Vec2 to, std::function<void()> arrived);
    // A refused swap: to `other` in 0.09 s, a pause, back to `home` in 0.09 s (0.26 s in all).
    void SwapAndReturn(engine::Vec2 other, engine::Vec2 home, std::function<void()> done);
    // A wall bump: 0.1 units towards the wall in 0.15 s, back after 0.25 s, a short wobble.
    void Bump(engine::Vec2 home, OrientationType towards, std::function<void()> done);
    // The wait of a swap to settle: one cell's distance / speed - 0.02 s.
    static double GetOneTime();

    // A fall of kind `type` from where the node is to `to`; `landed` fires on arrival.
    void IEDrop(engine::Vec2 to, int type, std::function<void()> landed);
    // Along `waypoints` to `to` (chutes), at the re-fall pace.
    void FollowPath(std::vector<engine::Vec2> waypoints, engine::Vec2 to,
                    std::function<void()> arrived);
    // The duration of a fall of kind `type` over `d` world units.
    static double DropStyle(int type, float d);
    // The fall bucket of a vertical fall over `d` world units (1 .. 9).
    static int CheckFallGridNum(float d);
    // The landing bounce of the picture (presentation only).
    void Bounce();
    // Scales to `scale` over `seconds`.
    void ScaleTo(float scale, double seconds);

  private:
    void StopMoves();

    CandyObj& owner_;
    engine::Handle<engine::Node> node_;
};

}  // namespace bonbon
