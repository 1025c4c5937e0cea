// A small particle system: bursts of picture sprites thrown out from a point with a speed,
// direction spread, gravity, lifetime, and alpha and scale changing over the lifetime. Each
// particle is a node of the runtime's node tree (so the window draws it like any picture); the
// system owns those nodes and moves them in the tween phase of every step.
//
// Its spread is drawn from a random source of its own, never the game's: effects shown or not
// (headless runs skip nothing, but a window may add effects) must not change the game's draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Random.h"

namespace bonbon::engine {

struct BurstSpec {
    std::string picture;    // resource name of the sprite
    Vec2 size{0.3f, 0.3f};  // drawn size, in the space's units
    int count = 8;          // particles per burst
    float speedMin = 1.0f;  // units per second
    float speedMax = 2.0f;
    float angleMin = 0.0f;  // degrees, counter-clockwise from +x (screen-wise in UI space)
    float angleMax = 360.0f;
    Vec2 gravity{0.0f, -4.0f};  // units per second squared (in the space's axes)
    double lifetime = 0.5;      // seconds
    float startScale = 1.0f;
    float endScale = 0.3f;
    float startAlpha = 1.0f;
    float endAlpha = 0.0f;
    Color tint = kWhite;
    int layer = 10;
    int order = 0;
};

class ParticleSystem {
  public:
    explicit ParticleSystem(NodeTree* nodes) : nodes_(nodes) {}
    ~ParticleSystem();
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    // Throws `burst.count` particles from `position` (in `space`, or under `parent` when given).
    void Burst(const BurstSpec& burst, Vec2 position, Space space = Space::World,
               Node* parent = nullptr);
    size_t Count() const { return particles_.size(); }
    void Clear();
    // Tween phase of a step: moves, fades and retires particles.
    void Advance();

  private:
    struct Particle {
        Handle<Node> node;
        Vec2 velocity;
        Vec2 gravity;
        int age = 0;       // steps
        int lifetime = 1;  // steps
        float startScale, endScale, startAlpha, endAlpha;
    };
    NodeTree* nodes_;
    Random random_{0x9a7d1c1e5ULL};
    std::vector<Particle> particles_;
};

}  // namespace bonbon::engine
