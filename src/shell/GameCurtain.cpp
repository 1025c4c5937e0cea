#include "shell/GameCurtain.h"

#include <string>

#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "shell/StageClips.h"

namespace bonbon {
namespace {

constexpr int kCurtainLayer = 30;  // over the board and the scene's own Ui, under the HUD
constexpr engine::Vec2 kHalfSize{380.0f, GameCurtain::kHeight};

}  // namespace

GameCurtain* GameCurtain::action = nullptr;

GameCurtain::GameCurtain() : clips_(LoadStageClips().clips) {
    action = this;
    left_ = MakeHalf("L", 0.0f, kHalfSize.x / 2, leftAnimator_);
    right_ = MakeHalf("R", engine::kScreenWidth, -kHalfSize.x / 2, rightAnimator_);
}

GameCurtain::~GameCurtain() {
    if (action == this) action = nullptr;
}

engine::Handle<engine::Node> GameCurtain::MakeHalf(const char* side, float edgeX, float inward,
                                                   engine::Handle<engine::Animator>& animator) {
    // The node stands at the outer edge and the cloth hangs inward from it, so narrowing the
    // node gathers the cloth at the side of the screen.
    engine::Node& edge = CreateNode(nullptr, engine::Space::Ui);
    edge.name = std::string("curtain_") + side;
    edge.SetPosition({edgeX, kTop + kHeight / 2});
    engine::Node& cloth =
        engine::CreateImage(this, &edge, std::string("Pictures/stage/curtain_") + side, kHalfSize);
    cloth.SetPosition({inward, 0.0f});
    cloth.SetSorting(kCurtainLayer, 0);
    animator = GetRuntime().Animations().Create(edge, this);
    PlayStageClip(clips_, animator, std::string("fx_lianzi_close_static_") + side, "curtain");
    return edge.GetHandle();
}

void GameCurtain::Playlianzi() {
    if (opening_) return;
    opening_ = true;
    // The halves open together; the left one's end hides both, and with them hidden nothing
    // of the curtain is left to animate.
    PlayStageClip(clips_, rightAnimator_, "fx_lianzi_open_R", "curtain");
    PlayStageClip(clips_, leftAnimator_, "fx_lianzi_open_L", "curtain", [this] { Hide(); });
}

void GameCurtain::Hide() {
    for (auto* animator : {&leftAnimator_, &rightAnimator_}) {
        GetRuntime().Animations().Remove(*animator);
    }
    for (engine::Node* half : {left_.Get(), right_.Get()}) {
        if (half != nullptr) half->SetVisible(false);
    }
}

bool GameCurtain::Shown() const {
    for (const engine::Node* half : {left_.Get(), right_.Get()}) {
        if (half != nullptr && half->Visible()) return true;
    }
    return false;
}

}  // namespace bonbon
