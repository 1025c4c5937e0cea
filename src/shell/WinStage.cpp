/*
 * Holds handles to the game screen's nodes and, on the first MoveWin, tweens each one that still
 * exists to its target y, keeping its x.
 */
#include "shell/WinStage.h"

#include "engine/Runtime.h"
#include "engine/Tween.h"
#include "shell/GameCurtain.h"

namespace bonbon {

WinStage* WinStage::action = nullptr;

WinStage::WinStage(std::vector<engine::Handle<engine::Node>> screen) : screen_(std::move(screen)) {
    action = this;
}

WinStage::~WinStage() {
    // A newer stage may already have replaced `action`; clearing it unconditionally would drop
    // that one.
    if (action == this) action = nullptr;
}

float WinStage::SlideTarget(const engine::Node& node) const {
    // World nodes take the value as it is; others need it converted through the camera.
    if (node.GetSpace() == engine::Space::World) return kWorldY;
    return GetRuntime().GetCamera().WorldToScreen({0.0f, kWorldY}).y;
}

void WinStage::MoveWin() {
    if (moved_) return;
    moved_ = true;
    auto& tweens = GetRuntime().Tweens();
    for (const auto& handle : screen_) {
        engine::Node* node = handle.Get();
        if (node == nullptr) continue;
        tweens.MoveTo(*node, {node->Position().x, SlideTarget(*node)}, kSlideSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetOwner(this);
    }
    if (GameCurtain* curtain = GameCurtain::action) curtain->Hide();
}

}  // namespace bonbon
