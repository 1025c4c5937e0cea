/*
 * Throws out picture nodes and moves them step by step until their age runs out. Burst creates a
 * node per particle and keeps its handle beside the motion data. Advance reads the node back
 * through that handle, so a particle whose node was destroyed elsewhere, say with its parent, is
 * skipped and dropped. Clear and the destructor use the node tree, which must outlive the system.
 */
#include "engine/Particles.h"

#include <algorithm>

#include "engine/FrameTime.h"
#include "engine/Geometry.h"

namespace bonbon::engine {

ParticleSystem::~ParticleSystem() {
    Clear();
}

void ParticleSystem::Burst(const BurstSpec& burst, Vec2 position, Space space, Node* parent) {
    const int lifetime = StepsForSeconds(burst.lifetime);
    for (int i = 0; i < burst.count; ++i) {
        Node& node = nodes_->Create(parent, space);
        node.SetPicture(burst.picture, burst.size);
        node.SetPosition(position);
        node.SetScale(burst.startScale);
        node.SetAlpha(burst.startAlpha);
        node.SetTint(burst.tint);
        node.SetSorting(burst.layer, burst.order);
        const float angle = random_.Range(burst.angleMin, burst.angleMax);
        const float speed = random_.Range(burst.speedMin, burst.speedMax);
        // Screen-wise angles: in Ui space y grows downwards.
        Vec2 velocity = Rotate({speed, 0.0f}, node.GetSpace() == Space::Ui ? -angle : angle);
        particles_.push_back(Particle{node.GetHandle(), velocity, burst.gravity, 0, lifetime,
                                      burst.startScale, burst.endScale, burst.startAlpha,
                                      burst.endAlpha});
    }
}

void ParticleSystem::Clear() {
    for (const auto& p : particles_)
        nodes_->Destroy(p.node);
    particles_.clear();
}

void ParticleSystem::Advance() {
    const float dt = static_cast<float>(kStepSeconds);
    for (Particle& p : particles_) {
        Node* node = p.node.Get();
        if (!node) continue;
        ++p.age;
        p.velocity = p.velocity + p.gravity * dt;
        node->SetPosition(node->Position() + p.velocity * dt);
        // Age is at least 1 here, so a lifetime of 0 divides to infinity and clamps to 1. With a
        // lifetime of 4, t runs 0.25, 0.5, 0.75, 1.
        const float t = std::min(1.0f, static_cast<float>(p.age) / static_cast<float>(p.lifetime));
        node->SetScale(Lerp(p.startScale, p.endScale, t));
        node->SetAlpha(Lerp(p.startAlpha, p.endAlpha, t));
        if (p.age >= p.lifetime) nodes_->Destroy(node);
    }
    std::erase_if(particles_, [](const Particle& p) { return !p.node.Get(); });
}

}  // namespace bonbon::engine
