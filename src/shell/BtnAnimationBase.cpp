/*
 * Drives a button's scale from its touch events. A press starts the squash, a drag off the button
 * cancels the click, and a release eases the scale back to 1, runs the action if it was a click
 * and resumes the idle breathing. These animations share the node's scale, so a release stops
 * whatever is running before it starts its own. The free functions give plain nodes the same
 * squash and spawn buttons that are ready to use.
 */
#include "shell/BtnAnimationBase.h"

#include "engine/Runtime.h"
#include "shell/ShellState.h"
#include "shell/SoundController.h"

namespace bonbon {
namespace {

using engine::Ease;
using engine::Vec2;

// The press squash. The steps play one after the other: started together on the same scale
// they would fight and only the last would show.
void Squash(engine::Runtime& rt, engine::Node& node, const engine::SceneObject* owner) {
    rt.Tweens()
        .Sequence(node)
        .AppendScale({0.7f, 0.7f}, 0.1)
        .AppendScale({0.7f, 0.95f}, 0.1167)
        .AppendScale({0.8f, 0.7f}, 0.1167)
        .AppendScale({0.75f, 0.85f}, 0.083)
        .AppendScale({0.8f, 0.8f}, 0.083)
        .AppendScale({1.0f, 1.0f}, 0.334, Ease::OutBounce)
        .SetOwner(owner);
}

}  // namespace

void BtnAnimationBase::SetType(BtnType type) {
    btnType = type;
    if (!Interactable()) return;
    if (type == BtnType::STATIC) {
        UpBtnTime = 0.01f;
        return;
    }
    UpBtnTime = 0.2f;
    StopScaling();
    GetRuntime().Tweens().ScaleTo(GetNode(), 1.0f, 0.05).SetOwner(this).OnComplete([this] {
        Breathe();
    });
}

void BtnAnimationBase::Breathe() {
    // Tested again on each cycle and after a click's action, so a button that was destroyed, made
    // still or is no longer interactable meanwhile does not start another loop.
    if (Destroyed() || !Interactable() || btnType != BtnType::NONE) return;
    GetRuntime()
        .Tweens()
        .Sequence(GetNode())
        .AppendScale({1.04f, 0.95f}, 1.0, Ease::InOutSine)
        .AppendInterval(1.0)
        .AppendScale({0.95f, 1.04f}, 1.2, Ease::InOutSine)
        .SetAmbient()
        .SetOwner(this)
        .OnComplete([this] { Breathe(); });
}

void BtnAnimationBase::StopScaling() {
    GetRuntime().Tweens().KillNode(GetNode(), false, engine::TweenProperty::Scale);
}

void BtnAnimationBase::OnPress(Vec2 /*point*/) {
    if (!Interactable()) return;
    if (m_OnLongpress) m_OnLongpress();
    isPointDown = true;
    isPointExit = false;
    lastInvokeTime = static_cast<float>(GetRuntime().Time());
    if (btnType == BtnType::NONE) {
        StopScaling();
        Squash(GetRuntime(), GetNode(), this);
    }
}

void BtnAnimationBase::OnDrag(Vec2 point) {
    if (!Interactable() || !isPointDown) return;
    // Leaving once cancels the press for good: isPointExit stays true until the next press, so
    // sliding back in before the release still gives no click.
    if (!GetNode().HitTest(point)) {
        isPointDown = false;
        isPointExit = true;
    }
}

void BtnAnimationBase::OnRelease(Vec2 /*point*/, bool inside) {
    if (!Interactable()) return;
    const bool clicked = inside && !isPointExit;
    if (clicked) PlayButtonSound();
    Settle(clicked);
}

void BtnAnimationBase::Settle(bool clicked) {
    isPointDown = false;
    StopScaling();
    GetRuntime()
        .Tweens()
        .ScaleTo(GetNode(), 1.0f, UpBtnTime)
        .SetOwner(this)
        .OnComplete([this, clicked] {
            // The action waits for the settle to end, 0.2 s after the release of a breathing
            // button and 0.01 s for a still one.
            if (clicked && action) action();
            Breathe();
        });
}

void BaseUIAnimation::ClickButton(engine::Node& node) {
    auto& rt = engine::Runtime::Current();
    // The squash steps add up to about 0.83 s, so the latch opens at 0.5 s while the final bounce
    // is still playing.
    Shell().flags.bClick = false;
    PlayButtonSound();
    rt.Tweens().KillNode(node, false, engine::TweenProperty::Scale);
    Squash(rt, node, nullptr);
    rt.Tweens().DelayedCall(0.5, [] { Shell().flags.bClick = true; });
}

BtnAnimationBase& SpawnAnimatedButton(engine::Node* parent, std::string name, std::string picture,
                                      engine::Vec2 size, engine::Vec2 position,
                                      std::function<void()> action) {
    auto& button = engine::Runtime::Current().Spawn<BtnAnimationBase>(parent, size);
    engine::Node& node = button.GetNode();
    node.SetPosition(position);
    if (!picture.empty()) node.SetPicture(std::move(picture), size);
    // The name must be read here, before it is moved into the node below.
    button.SetType(name.starts_with("S_") ? BtnType::STATIC : BtnType::NONE);
    node.name = std::move(name);
    button.SetAction(std::move(action));
    return button;
}

void PlayButtonSound() {
    if (SoundController::Sound) SoundController::Sound->playNow("button");
}

}  // namespace bonbon
